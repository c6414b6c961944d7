/*
 * Tests the entry window, Form2, when the calculator opens it to show the details of a stored
 * record. openCalculator sets the shared run state in Module1 and opens Form1, clickDetails
 * presses its button, and verifyShown compares the boxes with the expected record. Which record
 * appears depends on ScreenState, SelectionFlag and SelectedIndex, and on the content of the file
 * "remin". The tests also follow how that state changes, what is reported when the file cannot be
 * read, and that the calculator survives the closing of the details.
 */
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "tests/windows/support/keyboard.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/toolkit/program.h"

namespace {

// In the order of the fields in a record, so that the texts compare directly with an entry of
// Records.
const QStringList DetailBoxes{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};

const QStringList Records[] = {
    {"中文厂家", "Addr A", "100001", "010-1", "Zhang", "10K", "MF52-103"},
    {"B", "Addr B", "200002", "020-2", "Li", "47K", "MF58-473"},
    {"C", "Addr C", "300003", "030-3", "Wang", "5K", "NTC-5K"},
};

// The same records as the file stores them, the maker of the first in GBK. The two arrays have to
// be changed together, as the tests use one index for both.
const QByteArray RecordLines[] = {
    "\"\xd6\xd0\xce\xc4\xb3\xa7\xbc\xd2\",\"Addr A\",\"100001\",\"010-1\",\"Zhang\",\"10K\",\"MF52-103\"\r\n",
    "\"B\",\"Addr B\",\"200002\",\"020-2\",\"Li\",\"47K\",\"MF58-473\"\r\n",
    "\"C\",\"Addr C\",\"300003\",\"030-3\",\"Wang\",\"5K\",\"NTC-5K\"\r\n",
};

// The damaged file breaks off inside a quoted field of its third record, after two whole ones. Any
// other name, such as "empty", gives a file without content.
QByteArray Database(const QString& kind)
{
    if (kind == QLatin1String("three records"))
        return RecordLines[0] + RecordLines[1] + RecordLines[2];
    if (kind == QLatin1String("damaged after two"))
        return RecordLines[0] + RecordLines[1] + "\"D\",\"Addr D\",\"4000";
    return {};
}

}  // namespace

// The calculator is open with the run state of the road that led there; "详细资料" is clicked.
class Form2DetailsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    Form1* calculator = nullptr;

    // The state has to be in place before the window opens, because its Load acts on it. NoTable
    // keeps it from reading a table, which these tests do not provide.
    void openCalculator(std::int16_t screenState, std::int16_t selectionFlag, std::int16_t selectedIndex)
    {
        Module1::ScreenState = Screen{screenState};
        Module1::SelectionFlag = Selection{selectionFlag};
        Module1::SelectedIndex = selectedIndex;
        Module1::TableMode = TableUse::NoTable;
        calculator = OpenByHandler<Form1>();
        QVERIFY(calculator);
    }

    // Returns null if the click opened no window, which skipRoadOpensNothing relies on.
    Form2* clickDetails()
    {
        ClickButton(calculator, "详细资料");
        return TheProgram().LoadedForm<Form2>();
    }

    // A negative record stands for empty boxes. A failed check returns only from this helper: the
    // test is marked as failed, but its caller goes on.
    static void verifyShown(Form2* form, int record)
    {
        QVERIFY(WaitShownAndActive(form));
        QCOMPARE(Texts(form, DetailBoxes), record < 0 ? QStringList(7, QString()) : Records[record]);
        QVERIFY(Box(form, "Text8")->text().isEmpty());
        QVERIFY(Box(form, "Text9")->text().isEmpty());
        QCOMPARE(FocusName(), QStringLiteral("Text1"));
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init() { env = std::make_unique<WindowTestEnvironment>(); }
    void cleanup()
    {
        calculator = nullptr;
        env.reset();
    }

    void detailsShowTheRecordByTheRoad_data()
    {
        QTest::addColumn<int>("screenState");
        QTest::addColumn<int>("selectionFlag");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("flagAfter");

        // clang-format off
        QTest::newRow("model 1 chosen in the list") << 1 << 10 << 1 << "three records" << 1 << 11;
        // Reading as far as the damage would report a failure, and the test expects none, so the
        // read has to stop at the chosen record.
        QTest::newRow("model 0 chosen: the read stops before a damaged tail") << 1 << 10 << 0 << "damaged after two" << 0 << 11;
        QTest::newRow("model 1 chosen: the read stops before a damaged tail") << 1 << 10 << 1 << "damaged after two" << 1 << 11;
        // There is no record 7 among three, so the last one read, record 2, stays in the boxes and
        // nothing is reported.
        QTest::newRow("chosen index beyond the records: the last") << 1 << 10 << 7 << "three records" << 2 << 11;
        // With flag 0 the index is not used: the last record is shown, not record 0, and the flag
        // stays 0.
        QTest::newRow("nothing chosen in the list: the last") << 1 << 0 << 0 << "three records" << 2 << 0;
        QTest::newRow("after an entry: the last") << 12 << 0 << 0 << "three records" << 2 << 0;
        // Flag 11 selects by index just as 10 does, so asking a second time finds the same record.
        QTest::newRow("asked before: the flag stays 11") << 4 << 11 << 0 << "three records" << 0 << 11;
        QTest::newRow("empty database: empty boxes") << 12 << 0 << 0 << "empty" << -1 << 0;
        // clang-format on
    }

    void detailsShowTheRecordByTheRoad()
    {
        QFETCH(int, screenState);
        QFETCH(int, selectionFlag);
        QFETCH(int, selectedIndex);
        QFETCH(QString, database);
        QFETCH(int, shown);
        QFETCH(int, flagAfter);

        WriteFileBytes("remin", Database(database));
        openCalculator(std::int16_t(screenState), std::int16_t(selectionFlag), std::int16_t(selectedIndex));
        Form2* details = clickDetails();
        QVERIFY(details);
        verifyShown(details, shown);
        QCOMPARE(QApplication::activeWindow(), details);
        QCOMPARE(int(Module1::ScreenState), 4);
        QCOMPARE(int(Module1::SelectionFlag), flagAfter);
        QCOMPARE(Module1::SelectedIndex, std::int16_t(selectedIndex));
        QCOMPARE(int(Module1::TableMode), 2);
        QVERIFY(calculator->isVisible());
        QCOMPARE(env->failures, QStringList());
        // Showing a record must leave the file as it was.
        QCOMPARE(FileBytes("remin"), Database(database));
        if (shown == 0)
            SaveGrab(details, QStringLiteral("Form2-details"));
    }

    void nothingChosenAndNoDatabaseYetIsNoFailure()
    {
        // Without a chosen model a missing file counts as an empty database. With one chosen it is
        // reported, as a later test shows.
        QVERIFY(QFile::remove("remin"));
        openCalculator(12, 0, 0);
        verifyShown(clickDetails(), -1);
        QCOMPARE(env->failures, QStringList());
    }

    void longTextShowsFromItsStart()
    {
        // Seven fields without quotes: the maker, 200 letters for Text2, four empty ones and the
        // model.
        WriteFileBytes("remin", "maker," + QByteArray(200, 'a') + ",,,,,model\r\n");
        openCalculator(12, 0, 0);
        QVERIFY(ShowsPosition(Box(clickDetails(), "Text2"), 0));
    }

    void skipRoadOpensNothing()
    {
        WriteFileBytes("remin", Database("three records"));
        // A model is chosen, yet with ScreenState 3 the button does nothing, and both state and
        // flag keep their values.
        openCalculator(3, 10, 1);
        QVERIFY(!clickDetails());
        QCOMPARE(int(Module1::ScreenState), 3);
        QCOMPARE(int(Module1::SelectionFlag), 10);
        QCOMPARE(env->failures, QStringList());
    }

    void askedAgainWhileOpenKeepsTheEdits()
    {
        WriteFileBytes("remin", Database("three records"));
        openCalculator(1, 10, 1);
        Form2* details = clickDetails();
        QVERIFY(WaitShownAndActive(details));
        // The focus is in Text1 behind its text, so "B" becomes "Bx".
        TypeText(details->windowHandle(), QStringLiteral("x"));
        // Were the record read again, it would now be another one.
        WriteFileBytes("remin", RecordLines[2] + RecordLines[2]);

        ClickButton(calculator, "详细资料");
        QCOMPARE(TheProgram().LoadedForm<Form2>(), details);
        QVERIFY(WaitShownAndActive(details));
        QCOMPARE(Box(details, "Text1")->text(), QStringLiteral("Bx"));
        QCOMPARE(int(Module1::ScreenState), 4);
        QCOMPARE(int(Module1::SelectionFlag), 11);
        QCOMPARE(env->failures, QStringList());
    }

    void closedInBetweenTheRecordIsReadAgain()
    {
        WriteFileBytes("remin", Database("three records"));
        openCalculator(1, 10, 1);
        // The QPointer turns null once the window is destroyed, which proves that the second click
        // makes a new one.
        QPointer<Form2> first = clickDetails();
        QVERIFY(WaitShownAndActive(first));
        TypeText(first->windowHandle(), QStringLiteral("x"));
        first->close();
        FlushDeletedWindows();
        QVERIFY(first.isNull());
        QVERIFY(TheProgram().LoadedForm<Form1>());
        QCOMPARE(int(Module1::ScreenState), 4);
        QCOMPARE(env->endings, 0);

        Form2* again = clickDetails();
        QVERIFY(again);
        // The state is now 4 with flag 11, left by the first click, and it must still lead to
        // record 1, without the typed x.
        verifyShown(again, 1);
        QCOMPARE(int(Module1::SelectionFlag), 11);
        QCOMPARE(env->failures, QStringList());
    }

    void unreadableDatabaseIsReportedAndTheWindowOpens_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("selectionFlag");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<int>("shown");

        QTest::newRow("a model chosen, but no database file") << "missing" << 10 << 0 << -1;
        // With nothing chosen the read goes on to the end and meets the damage. The last whole
        // record, number 1, is shown all the same.
        QTest::newRow("damaged record on the way to the last") << "damaged after two" << 0 << 0 << 1;
        // Record 5 lies behind the damage, so this read fails too and also stops with record 1 in
        // the boxes.
        QTest::newRow("damaged record before the chosen one") << "damaged after two" << 10 << 5 << 1;
    }

    void unreadableDatabaseIsReportedAndTheWindowOpens()
    {
        QFETCH(QString, database);
        QFETCH(int, selectionFlag);
        QFETCH(int, selectedIndex);
        QFETCH(int, shown);

        if (database == QLatin1String("missing"))
            QVERIFY(QFile::remove("remin"));
        else
            WriteFileBytes("remin", Database(database));
        openCalculator(1, std::int16_t(selectionFlag), std::int16_t(selectedIndex));
        Form2* details = clickDetails();
        QVERIFY(details);
        verifyShown(details, shown);
        // One failure for one click, and it has to name the file.
        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains(QLatin1String("remin")), qPrintable(env->failures.front()));
        QCOMPARE(int(Module1::ScreenState), 4);
        QVERIFY(TheProgram().LoadedForm<Form1>());
        QCOMPARE(env->endings, 0);
    }

    void closeBoxLeavesTheCalculator()
    {
        WriteFileBytes("remin", Database("three records"));
        openCalculator(12, 0, 0);
        Form2* details = clickDetails();
        QVERIFY(WaitShownAndActive(details));
        details->close();
        FlushDeletedWindows();
        QVERIFY(!TheProgram().LoadedForm<Form2>());
        QCOMPARE(TheProgram().LoadedForm<Form1>(), calculator);
        QVERIFY(calculator->isVisible());
        // Closing by the box leaves the state at 4, whereas the button for finished entry sets it
        // to 12.
        QCOMPARE(int(Module1::ScreenState), 4);
        QCOMPARE(env->endings, 0);
        QCOMPARE(env->failures, QStringList());
    }

    void doneBringsTheCalculatorBackAsItWas()
    {
        WriteFileBytes("remin", Database("three records"));
        openCalculator(1, 10, 2);
        RetypeText(Box(calculator, "Text3"), QStringLiteral("7"));
        // Kept from before the details open, to show that the calculator's result is still there
        // afterwards.
        const QString code = Box(calculator, "Text6")->text();
        Form2* details = clickDetails();
        QVERIFY(WaitShownAndActive(details));

        ClickButton(details, "输入完毕");
        QVERIFY(!TheProgram().LoadedForm<Form2>());
        QCOMPARE(TheProgram().LoadedForm<Form1>(), calculator);
        QVERIFY(WaitShownAndActive(calculator));
        // Its Load did not run again: it would have read the table of TableMode 1 at once.
        QCOMPARE(Box(calculator, "Text3")->text(), QStringLiteral("7"));
        QCOMPARE(Box(calculator, "Text6")->text(), code);
        // The button sets the state as after an entry and TableMode to 1, but the flag stays 11.
        QCOMPARE(int(Module1::ScreenState), 12);
        QCOMPARE(int(Module1::TableMode), 1);
        QCOMPARE(int(Module1::SelectionFlag), 11);
        QCOMPARE(env->failures, QStringList());
    }

    void shownRecordIsAppendedAgainByEnter()
    {
        WriteFileBytes("remin", Database("three records"));
        openCalculator(1, 10, 1);
        Form2* details = clickDetails();
        QVERIFY(WaitShownAndActive(details));
        // Enter stores the record when pressed in the model box, so the focus is moved there
        // first.
        QTest::mouseClick(Box(details, "Text7"), Qt::LeftButton);
        ClickKey(details->windowHandle(), Qt::Key_Return);
        // The record is added at the end as a duplicate; nothing in the file is replaced.
        QCOMPARE(FileBytes("remin"), Database("three records") + RecordLines[1]);
        QCOMPARE(FocusName(), QStringLiteral("Text8"));

        details->close();
        FlushDeletedWindows();
        Form2* again = clickDetails();
        QVERIFY(again);
        // The index counts from the start of the file, so the added fourth record does not change
        // which one is shown.
        verifyShown(again, 1);
        QCOMPARE(env->failures, QStringList());
    }
};

QTEST_MAIN(Form2DetailsTest)
#include "form2_details_test.moc"
