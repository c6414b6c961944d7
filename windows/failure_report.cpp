#include "windows/failure_report.h"

#include <QMessageBox>
#include <QString>
#include <stdexcept>
#include <utility>

namespace {

std::function<void(const QString&)> customReporter;

void ShowMessageBox(const QString& message)
{
    QMessageBox::critical(nullptr, QStringLiteral("热敏电阻 A/D 计算"), message);
}

}  // namespace

QString FailureMessage(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::overflow_error& e) {
        return QStringLiteral("溢出：") + QString::fromUtf8(e.what());
    } catch (const std::domain_error& e) {
        return QStringLiteral("除数为零：") + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QStringLiteral("出错：") + QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("出错：unknown failure");
    }
}

void ReportFailure(std::exception_ptr failure)
{
    const QString message = FailureMessage(std::move(failure));
    if (customReporter)
        customReporter(message);
    else
        ShowMessageBox(message);
}

void SetFailureReporter(std::function<void(const QString&)> reporter)
{
    customReporter = std::move(reporter);
}
