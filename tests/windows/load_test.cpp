// A large database: 10,000 thermistors in "remin" and a table of 32,767 rows, the most that the
// 16-bit row counter can step through.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/module1.h"
#include "app/run_state.h"
#include "window_test_support.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form_registry.h"
#include "windows/handler_guard.h"

namespace {

constexpr int Records = 10000;
constexpr int Rows = 32767;

void WriteLines(const QString& name, int count, const std::function<QByteArray(int)>& line)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line(i);
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Number(int n)
{
    return QByteArray::number(n);
}

}  // namespace

class LoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    Form1* calculator = nullptr;

    QString box(const char* name) { return Find<QLineEdit>(calculator, name)->text(); }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        env = std::make_unique<WindowTestEnvironment>();
        WriteLines(QStringLiteral("remin"), Records, [](int i) {
            return "\"maker " + Number(i) + "\",\"\",\"\",\"\",\"\",\"10K\",\"M" + Number(i) + "\"\r\n";
        });
        WriteLines(QStringLiteral("WUKUN_M9999"), Rows, [](int i) {
            return "\"" + Number(i + 1) + "\",\"" + Number(i + 1) + "\"\r\n";
        });

        RunHandler(&Module1::Main);
        Form3* start = LoadedForm<Form3>();
        QVERIFY(WaitShownAndActive(start));
        auto* list = Find<QListWidget>(start, "List1");
        QCOMPARE(list->count(), Records);
        QCOMPARE(list->item(Records - 1)->text(), QStringLiteral("M9999"));

        list->scrollToBottom();
        const QRect last = list->visualItemRect(list->item(Records - 1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, last.center());
        FlushDeletedWindows();
        calculator = LoadedForm<Form1>();
        QVERIFY(WaitShownAndActive(calculator));
        QCOMPARE(Module1::SelectedIndex, std::int16_t{Records - 1});
        QCOMPARE(box("Text8"), QStringLiteral("1"));
    }
    void cleanup()
    {
        calculator = nullptr;
        env.reset();
    }

    void stepsToTheLastRow()
    {
        Module1::RecordTarget = Rows - 1;
        QTest::mouseClick(Find<QPushButton>(calculator, "Command1"), Qt::LeftButton);
        QCOMPARE(Module1::RecordCounter, std::int16_t{Rows});
        QCOMPARE(box("Text8"), QString::number(Rows));
        QCOMPARE(box("Text3"), QString::number(Rows));
        // 255 x 32767 / (5.1 + 32767) rounds to 255.
        QCOMPARE(box("Text6"), QStringLiteral(" 255"));

        QTest::mouseClick(Find<QPushButton>(calculator, "Command3"), Qt::LeftButton);
        QCOMPARE(box("Text8"), QString::number(Rows - 1));
        QCOMPARE(env->failures, QStringList());
    }

    // Below row 1 the target is never met: past row 32767 the counter leaves the 16-bit range.
    void passingTheWholeTableOverflowsTheCounter()
    {
        QTest::mouseClick(Find<QPushButton>(calculator, "Command3"), Qt::LeftButton);
        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.first().contains(QStringLiteral("溢出：行号")), qPrintable(env->failures.first()));
        QCOMPARE(Module1::RecordTarget, std::int16_t{0});
        QCOMPARE(box("Text8"), QString::number(Rows));
        QVERIFY(LoadedForm<Form1>());
        QCOMPARE(env->endings, 0);
    }

    void detailsOfTheLastRecord()
    {
        QTest::mouseClick(Find<QPushButton>(calculator, "Command4"), Qt::LeftButton);
        Form2* details = LoadedForm<Form2>();
        QVERIFY(WaitShownAndActive(details));
        QCOMPARE(Find<QLineEdit>(details, "Text1")->text(), QStringLiteral("maker 9999"));
        QCOMPARE(Find<QLineEdit>(details, "Text7")->text(), QStringLiteral("M9999"));
    }
};

QTEST_MAIN(LoadTest)
#include "load_test.moc"
