/*
 * Turns a caught exception into one Chinese sentence and shows it in a message box. FailureMessage
 * rethrows the exception to sort it by type; types that carry details go to a Sentence overload,
 * and unknown ones get a general text. ReportFailure makes the sentence first, then waits briefly
 * for the window in use to appear, so that the box can be placed over it.
 */
#include "windows/failure_report.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QThread>
#include <QWindow>
#include <cerrno>
#include <map>
#include <string_view>
#include <utility>

#include "calc/overflow.h"
#include "store/failures.h"
#include "windows/toolkit/program.h"

namespace {

QString Quoted(const std::string& text)
{
    return "“" + QString::fromStdString(text) + "”";
}

// The entry window's box for a stored field, by the label beside it.
QString BoxOf(std::string_view field)
{
    // Built once, at the first call. The keys are views of string literals, so they stay valid.
    static const std::map<std::string_view, std::string> labels{
        {"Maker", "生产厂家"},       {"ContactAddress", "联系地址"},   {"Postcode", "邮编"},
        {"Telephone", "联系电话"},   {"ContactPerson", "联系人"},      {"NominalResistance", "在25度时的标称电阻"},
        {"Model", "热敏电阻的型号"}, {"Temperature", "当温度在…度时"}, {"Resistance", "热敏电阻的阻值是"},
    };
    const auto label = labels.find(field);
    // A field without a label still gets a readable sentence, only with no box named.
    return label != labels.end() ? Quoted(label->second) + "一栏" : "有一栏";
}

QString SystemCause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "没有权限";
    case EROFS:
        return "磁盘是只读的";
    case ENOSPC:
    case EDQUOT:
        return "磁盘已满";
    case EFBIG:
        return "文件已达到大小上限";
    case EISDIR:
        return "这是一个文件夹";
    case ENOENT:
        return "所在的文件夹已不存在";
    case ENAMETOOLONG:
        return "文件名太长";
    // What a non-blocking lock attempt gives while another process holds the lock.
    case EWOULDBLOCK:
        return "文件正被其他程序占用";
    case EIO:
        return "磁盘读写出错";
    // Other codes are shown by number, so that 24 reads 系统错误 24.
    default:
        return "系统错误 " + QString::number(error);
    }
}

QString Sentence(const Overflow& overflow)
{
    // There is no default, so a compiler that checks enum switches can point out a Cause without a
    // sentence. The empty return below serves values outside the enum.
    switch (overflow.cause) {
    case Overflow::Cause::NumberTooLarge:
        return "溢出：数值太大，请检查基准电压和两个阻值。";
    case Overflow::Cause::BothResistancesZero:
        return "溢出：上拉电阻和热敏电阻的阻值都是零，请输入阻值。";
    case Overflow::Cause::CodeOutOfRange:
        return "溢出：转换结果超出 -32768 至 32767，请检查阻值的正负号。";
    case Overflow::Cause::CounterOutOfRange:
        return "溢出：行号超出 -32768 至 32767，不能再朝这个方向移动记录。";
    }
    return {};
}

QString Sentence(const FieldRefused& refused)
{
    if (refused.reason == FieldRefused::Reason::DoubleQuote)
        return BoxOf(refused.field) + "含有英文双引号，无法保存，请删去后重试。";
    // Every reason except DoubleQuote ends here, so a new Reason needs a branch of its own above.
    return BoxOf(refused.field) + "含有 GBK 编码以外的字符，无法保存，请删去后重试。";
}

QString Sentence(const BadFileName& bad)
{
    // An empty name is reported as a table not yet entered, not as a bad character in the model.
    if (bad.fileName.empty())
        return "还没有输入分度表，请按“详细资料”输入温度和阻值。";
    return "“热敏电阻的型号”含有“/”等不能用于文件名的字符，无法使用分度表文件" + Quoted(bad.fileName) + "。";
}

QString Sentence(const FileMissing& missing)
{
    // Only this name means the database; another missing file is taken for a model's table.
    if (missing.fileName == "remin")
        return "找不到数据库文件“remin”。";
    return "找不到文件" + Quoted(missing.fileName) + "：这个型号还没有输入分度表。";
}

QString Sentence(const FileError& error)
{
    // Steps other than these two are worded as writing, so a new reading step must be added here.
    const bool reading = error.step == FileStep::OpenForReading || error.step == FileStep::Read;
    return (reading ? "无法读取文件" : "无法写入文件") + Quoted(error.fileName) + "："
           + SystemCause(error.code().value()) + "。";
}

QString Sentence(const AppendCutShort& cut)
{
    return "无法写入文件" + Quoted(cut.fileName) + "：磁盘已满或文件已达到大小上限，"
           + (cut.takenBack ? "这一行没有保存。" : "请手工删去文件末尾不完整的一行。");
}

// Waits until it is on the screen: a window just opened has no place yet to centre a message box on.
QWidget* PlacedFormInUse()
{
    // The wait has a limit: after two seconds the form is returned even if it is not on the
    // screen.
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    for (;;) {
        // Asked again in each round, since processing events can change which form is in use.
        QWidget* form = TheProgram().FormInUse();
        // The order matters: a null or hidden form returns before windowHandle() is used, as a
        // hidden one may have no native window yet.
        if (!form || !form->isVisible() || form->windowHandle()->isExposed() || deadline.hasExpired())
            return form;
        QThread::msleep(5);
        // User input is held back, so no click or key starts another handler during the wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace

QString FailureMessage(std::exception_ptr failure)
{
    // The first matching clause wins, so a derived type must be caught before its base.
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const Overflow& overflow) {
        return Sentence(overflow);
    } catch (const std::domain_error&) {
        return "除数为零：上拉电阻和热敏电阻的阻值之和是零，请修改阻值。";
    } catch (const TooManyModels&) {
        return "溢出：文件“remin”中的型号太多，列表只显示前 32767 个。";
    } catch (const TemperatureNotANumber&) {
        return BoxOf("Temperature") + "不是数字，这一行没有保存，请先输入温度。";
    } catch (const FieldRefused& refused) {
        return Sentence(refused);
    } catch (const BadFileName& bad) {
        return Sentence(bad);
    } catch (const FileMissing& missing) {
        return Sentence(missing);
    } catch (const FileError& error) {
        return Sentence(error);
    } catch (const FileEndsEarly& early) {
        // The number counts from zero, so 0 is shown as row 1.
        return "文件" + Quoted(early.fileName) + "在第 " + QString::number(early.number + 1)
               + " 行中途结束，请检查文件中有没有缺项或空行。";
    } catch (const AppendCutShort& cut) {
        return Sentence(cut);
    } catch (const std::bad_alloc&) {
        return "内存不足，操作没有完成。";
    } catch (...) {
        return "发生意外错误，操作没有完成。";
    }
}

void ReportFailure(std::exception_ptr failure)
{
    const QString message = FailureMessage(std::move(failure));
    QMessageBox box(QMessageBox::Critical, "热敏电阻 A/D 计算", message, QMessageBox::Ok, PlacedFormInUse());
    // The message may hold a model name, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    // Runs an event loop of its own and returns when the user closes the box; the caller waits
    // until then.
    box.exec();
}
