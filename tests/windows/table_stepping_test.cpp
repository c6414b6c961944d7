/*
 * Steps the calculator through a thermistor table and checks its boxes, the run state and the
 * reported failures. A press moves RecordTarget by one; the step then reads the table from row 1,
 * putting each row through the boxes, until RecordCounter meets the target or the rows end. The
 * table choice lies in Module1 and is read when Form1 loads, so openCalculator sets it first, and
 * rows needed at load must be on disk before that. Each test, and each data row, has a fresh
 * environment and so a fresh folder and run state.
 */
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/run_state.h"
#include "calc/conversion.h"
#include "store/thermistor_db.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/calculator/form1.h"

namespace {

const std::string Table = "WUKUN_T";

// Row k: temperature 19 + k, resistance 2.5 k; every row differs from the one before it.
std::vector<TableRow> NumberedRows(int count)
{
    std::vector<TableRow> rows;
    for (int k = 1; k <= count; ++k)
        rows.push_back({std::to_string(19 + k), QString::number(2.5 * k).toStdString()});
    return rows;
}

void AppendRows(const std::vector<TableRow>& rows)
{
    for (const TableRow& row : rows)
        AppendTableRow(Table, row);
}

// The expected code for a resistance, from the same conversion with 5 and the pull-up 5.1; it
// agrees with the form as long as the form works with those two values.
QString Code(const std::string& resistance)
{
    return QString::fromStdString(RecomputeConversion("5", "5.1", resistance).Code);
}

}  // namespace

class TableSteppingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    // Points to a window that is deleted after it closes, so cleanup clears it before the
    // environment goes, and openCalculator sets it anew.
    Form1* form = nullptr;

    // The calculator as the model choice opens it: a table in use, then loaded and shown.
    void openCalculator(std::int16_t tableMode = 1, const std::string& tableFileName = Table)
    {
        Module1::TableMode = TableUse{tableMode};
        Module1::TableFileName = tableFileName;
        // Opened through a handler, so a failure while loading lands in env->failures and the
        // window can still appear.
        form = OpenByHandler<Form1>();
        QVERIFY(form);
    }

    // '+' clicks "上一记录", '-' clicks "下一记录".
    void press(const QString& presses)
    {
        // '+' raises the target by one and '-' lowers it, in file order. Each click is a full step
        // that reads again from row 1.
        for (QChar c : presses)
            ClickButton(form, c == QLatin1Char('+') ? "上一记录" : "下一记录");
    }

    // The order is low digit, high digit, code, voltage.
    QStringList outputs() { return Texts(form, {"Text4", "Text5", "Text6", "Text7"}); }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init() { env = std::make_unique<WindowTestEnvironment>(); }
    void cleanup()
    {
        form = nullptr;
        env.reset();
    }

    void loadShowsRowOneWithItsOutputs()
    {
        AppendRows({{"-40", "10"}, {"-39", "1"}});
        openCalculator();
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{"-40", "10"}));
        // The voltage is 5 * 10 / (10 + 5.1) = 3.31125..., and 169 is 10 * 16 + 9, hence A and 9.
        QCOMPARE(outputs(), (QStringList{" 9", "A", " 169", " 3.3112582781457"}));
        QCOMPARE(Module1::RecordTarget, std::int16_t{1});
        QCOMPARE(Module1::RecordCounter, std::int16_t{1});
        QCOMPARE(env->failures, QStringList());
    }

    void pressesShowTheTargetRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("target");

        QTest::newRow("load alone") << 5 << "" << 1 << 1 << 1;
        QTest::newRow("up shows the next row") << 5 << "+" << 2 << 2 << 2;
        QTest::newRow("up twice, then down shows the row before") << 5 << "++-" << 2 << 2 << 2;
        // The counter starts at 1 and cannot meet a target of 0, so all five rows pass and it ends
        // at 6, one past the last.
        QTest::newRow("down from row 1: target 0, last row stays") << 5 << "-" << 5 << 6 << 0;
        QTest::newRow("down to target -1") << 5 << "--" << 5 << 6 << -1;
        QTest::newRow("down from row 1, then up shows row 1 again") << 5 << "-+" << 1 << 1 << 1;
        QTest::newRow("up to the last row") << 5 << "++++" << 5 << 5 << 5;
        QTest::newRow("up past the last row: target N + 1") << 5 << "+++++" << 5 << 6 << 6;
        // Seven presses up bring the target to 8 and three down to 5. The target is not held at
        // the table's end, so a fourth press down is needed before another row shows.
        QTest::newRow("3 past the end, 3 down: still the last row") << 5 << "+++++++---" << 5 << 5 << 5;
        QTest::newRow("3 past the end, 4th down shows row N - 1") << 5 << "+++++++----" << 4 << 4 << 4;
        QTest::newRow("one row: load") << 1 << "" << 1 << 1 << 1;
        QTest::newRow("one row: up") << 1 << "+" << 1 << 2 << 2;
        QTest::newRow("one row: down") << 1 << "-" << 1 << 2 << 0;
        QTest::newRow("one row: up, up, down") << 1 << "++-" << 1 << 2 << 2;
    }

    void pressesShowTheTargetRow()
    {
        QFETCH(int, rows);
        QFETCH(QString, presses);
        QFETCH(int, shownRow);
        QFETCH(int, counter);
        QFETCH(int, target);

        const std::vector<TableRow> table = NumberedRows(rows);
        AppendRows(table);
        openCalculator();
        press(presses);

        const TableRow& shown = table[shownRow - 1];
        QCOMPARE(Box(form, "Text8")->text().toStdString(), shown.Temperature);
        QCOMPARE(Box(form, "Text3")->text().toStdString(), shown.Resistance);
        QCOMPARE(Box(form, "Text6")->text(), Code(shown.Resistance));
        QCOMPARE(Module1::RecordCounter, counter);
        QCOMPARE(Module1::RecordTarget, target);
        // A target outside the table is no failure: the last row simply stays.
        QCOMPARE(env->failures, QStringList());
    }

    void everyRowOnTheWayPassesThroughTheBoxesAndTheConversion()
    {
        AppendRows(NumberedRows(4));
        openCalculator();
        // This press leaves row 2 in the boxes. Were row 1 still shown, writing it again would not
        // change the text, and textChanged would not fire for it.
        press(QStringLiteral("+"));
        QSignalSpy temperatures(Box(form, "Text8"), &QLineEdit::textChanged);
        QSignalSpy resistances(Box(form, "Text3"), &QLineEdit::textChanged);
        QSignalSpy voltages(Box(form, "Text7"), &QLineEdit::textChanged);

        press(QStringLiteral("+"));

        auto seen = [](const QSignalSpy& spy) {
            QStringList list;
            for (const QList<QVariant>& call : spy)
                list << call.at(0).toString();
            return list;
        };
        // The target is now 3, and the step starts over at row 1 instead of going on from row 2.
        QCOMPARE(seen(temperatures), (QStringList{"20", "21", "22"}));
        QCOMPARE(seen(resistances), (QStringList{"2.5", "5", "7.5"}));
        QStringList expectedVoltages;
        for (const char* r : {"2.5", "5", "7.5"})
            expectedVoltages << QString::fromStdString(RecomputeConversion("5", "5.1", r).Voltage);
        QCOMPARE(seen(voltages), expectedVoltages);
    }

    void highDigitKeepsWhatTheLastRowWithADigitWrote()
    {
        // Codes 520 and 342 have no high digit; row 1 (code 169, "A") passes on the way to row 3.
        AppendRows({{"20", "10"}, {"21", "-10"}, {"22", "-20"}});
        openCalculator();
        press(QStringLiteral("+"));
        // Typed while row 2 is shown; the Q would survive if the next step read row 3 alone.
        RetypeText(Box(form, "Text5"), QStringLiteral("Q"));
        press(QStringLiteral("+"));
        QCOMPARE(Box(form, "Text6")->text(), QStringLiteral(" 342"));
        QCOMPARE(Box(form, "Text5")->text(), QStringLiteral("A"));
        QCOMPARE(env->failures, QStringList());
    }

    void rowWithAnEmptyResistanceConvertsTheEmptyText()
    {
        AppendRows({{"20", "10"}, {"21", ""}});
        openCalculator();
        press(QStringLiteral("+"));
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{"21", ""}));
        // Text5 would still hold the A of row 1 if the empty text were skipped; instead all four
        // outputs become 0.
        QCOMPARE(outputs(), (QStringList{" 0", " 0", " 0", " 0"}));
        QCOMPARE(env->failures, QStringList());
    }

    void rowsAppendedMeanwhileAreSeen()
    {
        AppendRows(NumberedRows(2));
        openCalculator();
        press(QStringLiteral("+"));
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("21"));
        // Written after the window opened: the step finds it because it reads the file again
        // rather than rows kept from the load.
        AppendTableRow(Table, {"22", "33"});
        press(QStringLiteral("+"));
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{"22", "33"}));
        QCOMPARE(Module1::RecordCounter, std::int16_t{3});
    }

    void withoutRowsNothingChanges_data()
    {
        QTest::addColumn<int>("tableMode");
        QTest::addColumn<QString>("tableFileName");
        QTest::addColumn<bool>("tableExists");

        QTest::newRow("empty table file") << 1 << QString::fromStdString(Table) << true;
        // Three rows do lie on disk under this name, so unchanged boxes show that mode 2 does not
        // read them.
        QTest::newRow("skip road, mode 2, a table on disk") << 2 << QString::fromStdString(Table) << false;
        QTest::newRow("nothing chosen, mode 0, no name") << 0 << QString() << false;
        QTest::newRow("mode 2 with a missing file opens nothing") << 2 << "WUKUN_absent" << false;
    }

    void withoutRowsNothingChanges()
    {
        QFETCH(int, tableMode);
        QFETCH(QString, tableFileName);
        QFETCH(bool, tableExists);

        // true writes the usual table as an empty file; false puts three rows under that name,
        // whichever name the calculator is given.
        if (tableExists)
            WriteFileBytes(Table.c_str(), {});
        else
            AppendRows(NumberedRows(3));
        openCalculator(static_cast<std::int16_t>(tableMode), tableFileName.toStdString());
        QCOMPARE(Texts(form, {"Text3", "Text8"}), (QStringList{"", ""}));
        QCOMPARE(Module1::RecordCounter, std::int16_t{1});

        RetypeText(Box(form, "Text3"), QStringLiteral("10"));
        RetypeText(Box(form, "Text8"), QStringLiteral("typed"));
        // The typed values are kept for comparison, since empty boxes could not show that a press
        // had cleared them.
        const QStringList before = Texts(form, {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"});
        press(QStringLiteral("++-+"));
        QCOMPARE(Texts(form, {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}), before);
        QCOMPARE(Module1::RecordCounter, std::int16_t{1});
        // The target moves even without rows: 1 + 2 - 1 + 1 = 3.
        QCOMPARE(Module1::RecordTarget, std::int16_t{3});
        QCOMPARE(env->failures, QStringList());
    }

    void unreadableTableIsReportedAndTheCalculatorOpens_data()
    {
        QTest::addColumn<QString>("tableFileName");
        QTest::addColumn<QString>("named");

        // clang-format off
        QTest::newRow("no table rows entered yet") << "WUKUN_absent" << "“WUKUN_absent”";
        QTest::newRow("empty name") << "" << "还没有输入分度表";
        QTest::newRow("model with a slash") << "WUKUN_a/b" << "“WUKUN_a/b”";
        QTest::newRow("a folder of that name") << "WUKUN_folder" << "“WUKUN_folder”";
        // clang-format on
    }

    void unreadableTableIsReportedAndTheCalculatorOpens()
    {
        QFETCH(QString, tableFileName);
        QFETCH(QString, named);

        QDir().mkdir(QStringLiteral("WUKUN_folder"));
        QDir().mkdir(QStringLiteral("WUKUN_a"));
        // This file can be read as a path, so the failure for "WUKUN_a/b" shows that a name with a
        // slash is refused rather than followed into the folder.
        WriteFileBytes("WUKUN_a/b", "\"20\",\"10\"\r\n");
        openCalculator(1, tableFileName.toStdString());

        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains(named), qPrintable(env->failures.front()));
        QVERIFY(form->isVisible());
        QCOMPARE(Texts(form, {"Text8", "Text3", "Text6"}), (QStringList{"", "", ""}));
        QCOMPARE(env->endings, 0);

        // Every press tries again, and is reported again.
        press(QStringLiteral("+"));
        QCOMPARE(env->failures.size(), 2);
        // The target was raised before the read failed and is not put back.
        QCOMPARE(Module1::RecordTarget, std::int16_t{2});
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{"", ""}));
    }

    void failureOnTheWayEndsTheStepThere_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("target");

        // clang-format off
        // -5.1 against the pull-up 5.1 divides by zero.
        const QByteArray failingRow2 = "\"20\",\"10\"\r\n\"21\",\"-5.1\"\r\n\"22\",\"1\"\r\n";
        QTest::newRow("target row fails") << failingRow2 << "+" << "除数为零" << 1 << "21" << "-5.1" << 2 << 2;
        // Two failures: the first press fails with row 2 as its target, the second meets the same
        // row on the way to row 3.
        QTest::newRow("row 2 fails on the way to row 3") << failingRow2 << "++" << "除数为零" << 2 << "21" << "-5.1" << 2 << 3;
        QTest::newRow("row 2 fails on the way to the end") << failingRow2 << "-" << "除数为零" << 1 << "21" << "-5.1" << 2 << 0;
        // A row cut short does not reach the boxes, so row 1 stays shown, whereas a row that fails
        // in the conversion has already filled Text8 and Text3.
        QTest::newRow("file ends inside row 2") << QByteArray("\"20\",\"10\"\r\n\"21\"") << "+" << "第 2 行中途结束" << 1 << "20" << "10" << 2 << 2;
        // clang-format on
    }

    void failureOnTheWayEndsTheStepThere()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, presses);
        QFETCH(QString, named);
        QFETCH(int, failures);
        QFETCH(QString, temperature);
        QFETCH(QString, resistance);
        QFETCH(int, counter);
        QFETCH(int, target);

        WriteFileBytes(Table.c_str(), table);
        openCalculator();
        // Row 1 passes again at each press and the failing row writes no outputs, so these texts
        // must still stand after the presses.
        const QStringList rowOneOutputs = outputs();
        press(presses);

        QCOMPARE(env->failures.size(), failures);
        for (const QString& failure : env->failures)
            QVERIFY2(failure.contains(named), qPrintable(failure));
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{temperature, resistance}));
        QCOMPARE(outputs(), rowOneOutputs);
        QCOMPARE(Module1::RecordCounter, counter);
        QCOMPARE(Module1::RecordTarget, target);
        QCOMPARE(env->endings, 0);

        // Stepping back to row 1 works again.
        press(QString(std::abs(target - 1), target > 1 ? u'-' : u'+'));
        // Target 3 takes two '-', target 2 one, and target 0 one '+'. From 3 the first '-' stops
        // at row 2 and fails once more, which is why the failures were counted before.
        QCOMPARE(Module1::RecordTarget, 1);
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{"20", "10"}));
        QCOMPARE(outputs(), rowOneOutputs);
    }

    void targetLeavingTheRangeIsReportedAndKeepsItsValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("presses");

        QTest::newRow("up at 32767") << 32767 << "+";
        QTest::newRow("down at -32768") << -32768 << "-";
    }

    void targetLeavingTheRangeIsReportedAndKeepsItsValue()
    {
        QFETCH(int, start);
        QFETCH(QString, presses);

        AppendRows(NumberedRows(3));
        openCalculator();
        Module1::RecordTarget = static_cast<std::int16_t>(start);
        // A value that the press must replace: the 1 found below shows that the counter is reset
        // before the overflow of the target stops the step.
        Module1::RecordCounter = 7;
        press(presses);

        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains("溢出：行号"), qPrintable(env->failures.front()));
        QCOMPARE(Module1::RecordTarget, start);
        QCOMPARE(Module1::RecordCounter, std::int16_t{1});
        QCOMPARE(Texts(form, {"Text8", "Text3"}), (QStringList{"20", "2.5"}));
        QCOMPARE(env->endings, 0);
    }

    void counterPastRow32767IsReported()
    {
        // 32767 rows stepped with target 0: after the last row the counter would need 32768.
        QByteArray bytes;
        // k % 97 + 1 keeps the resistances between 1 and 97 and unlike their neighbours: row 96
        // has 97, row 97 has 1.
        for (int k = 1; k <= 32767; ++k)
            bytes += Line({QByteArray::number(k), QByteArray::number(k % 97 + 1)});
        WriteFileBytes(Table.c_str(), bytes);
        openCalculator();
        press(QStringLiteral("-"));

        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains("溢出：行号"), qPrintable(env->failures.front()));
        // The last row has been shown and counted; the step to 32768 fails and leaves the counter
        // as it was.
        QCOMPARE(Module1::RecordCounter, std::int16_t{32767});
        QCOMPARE(Module1::RecordTarget, std::int16_t{0});
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("32767"));
    }

    void loadRunsAgainAfterTheCloseBox()
    {
        AppendRows(NumberedRows(3));
        openCalculator();
        press(QStringLiteral("++"));
        // Loading a loaded calculator runs no Load.
        OpenByHandler<Form1>();
        // Row 3 and target 3 stay; a second Load would have gone back to row 1.
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("22"));
        QCOMPARE(Module1::RecordTarget, std::int16_t{3});

        form->close();
        // Lets the closed window be deleted; from here form must not be used until openCalculator
        // has set it to the new window.
        FlushDeletedWindows();
        openCalculator();
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("20"));
        QCOMPARE(Module1::RecordTarget, std::int16_t{1});
        QCOMPARE(Module1::RecordCounter, std::int16_t{1});
    }
};

QTEST_MAIN(TableSteppingTest)
#include "table_stepping_test.moc"
