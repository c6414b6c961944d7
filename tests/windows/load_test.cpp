// A large database: 10,000 thermistors in "remin" and a table of 32,767 rows, the most that the
// 16-bit row counter can step through.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/start/form3.h"
#include "windows/toolkit/program.h"

namespace {

// Records are numbered from 0, so the last one is M9999.
constexpr int Records = 10000;
// The largest value of std::int16_t. The tests put it into braces, where a larger constant would
// not compile.
constexpr int Rows = 32767;

// Collects the whole content in memory and writes the file once, which avoids opening it for each
// of the many lines.
void WriteLines(const QString& name, int count, const std::function<QByteArray(int)>& line)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line(i);
    WriteFileBytes(name, bytes);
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

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        env = std::make_unique<WindowTestEnvironment>();
        // The number appears in the first and in the seventh field, so a test can tell which
        // record a window shows.
        WriteLines(QStringLiteral("remin"), Records, [](int i) {
            return Line({"maker " + Number(i), "", "", "", "", "10K", "M" + Number(i)});
        });
        // Only the last model gets a table. Row n holds n in both fields, which makes the row on
        // display readable from the text boxes.
        WriteLines(QStringLiteral("WUKUN_M9999"), Rows, [](int i) { return Line({Number(i + 1), Number(i + 1)}); });

        Form3* start = StartProgram();
        QVERIFY(start);
        auto* list = Find<QListWidget>(start, "List1");
        QCOMPARE(list->count(), Records);
        QCOMPARE(list->item(Records - 1)->text(), QStringLiteral("M9999"));

        // Choosing the last item opens the calculator at row 1 of its table, the state from which
        // each test starts.
        DoubleClickItem(list, Records - 1);
        calculator = ShownForm<Form1>();
        QVERIFY(calculator);
        QCOMPARE(Module1::SelectedIndex, std::int16_t{Records - 1});
        QCOMPARE(Box(calculator, "Text8")->text(), QStringLiteral("1"));
    }
    void cleanup()
    {
        calculator = nullptr;
        env.reset();
    }

    void stepsToTheLastRow()
    {
        // Sets the target to 32766 directly, which spares thousands of clicks. One click then
        // raises it to 32767, the last row.
        Module1::RecordTarget = Rows - 1;
        ClickButton(calculator, "上一记录");
        QCOMPARE(Module1::RecordCounter, std::int16_t{Rows});
        QCOMPARE(Box(calculator, "Text8")->text(), QString::number(Rows));
        QCOMPARE(Box(calculator, "Text3")->text(), QString::number(Rows));
        // 255 x 32767 / (5.1 + 32767) rounds to 255.
        QCOMPARE(Box(calculator, "Text6")->text(), QStringLiteral(" 255"));

        // This button lowers the target by one, from 32767 to 32766.
        ClickButton(calculator, "下一记录");
        QCOMPARE(Box(calculator, "Text8")->text(), QString::number(Rows - 1));
        QCOMPARE(env->failures, QStringList());
    }

    // Below row 1 the target is never met: past row 32767 the counter leaves the 16-bit range.
    void passingTheWholeTableOverflowsTheCounter()
    {
        // The target starts at 1, so one click makes it 0. The search reads all the rows without a
        // match, and Text8 is left with the last one, 32767.
        ClickButton(calculator, "下一记录");
        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.first().contains(QStringLiteral("溢出：行号")), qPrintable(env->failures.first()));
        QCOMPARE(Module1::RecordTarget, std::int16_t{0});
        QCOMPARE(Box(calculator, "Text8")->text(), QString::number(Rows));
        QVERIFY(TheProgram().LoadedForm<Form1>());
        QCOMPARE(env->endings, 0);
    }

    void detailsOfTheLastRecord()
    {
        // The details must come from record 9999, the selected one, and not from the first in the
        // file.
        ClickButton(calculator, "详细资料");
        Form2* details = ShownForm<Form2>();
        QVERIFY(details);
        QCOMPARE(Box(details, "Text1")->text(), QStringLiteral("maker 9999"));
        QCOMPARE(Box(details, "Text7")->text(), QStringLiteral("M9999"));
    }
};

QTEST_MAIN(LoadTest)
#include "load_test.moc"
