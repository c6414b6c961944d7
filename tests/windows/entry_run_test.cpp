/*
 * Walks through the program as a new user would: start window, entry window, calculator, and then
 * a second start on the stored files. One test function carries the whole path, so each step
 * relies on the state left by the one before. Besides what the windows show, it compares the exact
 * bytes of the record file and the table file, once after the first run and again at the end, when
 * they must be unchanged.
 */
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "tests/windows/support/keyboard.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/start/form3.h"
#include "windows/toolkit/list_box.h"
#include "windows/toolkit/program.h"

// A new user's whole run, by mouse and keyboard only, and a second start on what it stored.
class EntryRunTest : public QObject {
    Q_OBJECT

    static QStringList calculatorRow(Form1* calculator) { return Texts(calculator, {"Text8", "Text3", "Text6"}); }

private slots:
    void initTestCase() { PrepareWindowTests(); }

    void newUserEntersAThermistorAndComesBackToIt()
    {
        WindowTestEnvironment env;
        // The environment supplies this file, so the removal has to succeed; the run then begins
        // without a database.
        QVERIFY(QFile::remove("remin"));

        Form3* start = StartProgram();
        QVERIFY(start);
        QCOMPARE(Find<QListWidget>(start, "List1")->count(), 0);
        ClickButton(start, "新建数据库");

        Form2* entry = ShownForm<Form2>();
        QVERIFY(entry);
        for (const QString& text : QStringList{"中文厂家", "Road 1", "100000", "010-1234", "Wu", "10K", "MF52", "25"})
            TypeLine(entry->windowHandle(), text);
        // The temperature 25 was typed once. Each resistance stores a row and the next temperature
        // is one higher, which gives 25, 26 and 27 in the table.
        for (const QString& resistance : QStringList{"10", "9.6", "9.2"})
            TypeLine(entry->windowHandle(), resistance);
        ClickButton(entry, "输入完毕");
        QVERIFY(!TheProgram().LoadedForm<Form2>());

        Form1* calculator = ShownForm<Form1>();
        QVERIFY(calculator);
        // The code is 255 * 10 / (5.1 + 10) = 168.9, rounded to 169, with a leading space in place
        // of a sign. For 9.6 it is 166.5, shown as 167, and for 9.2 it is 164.1, shown as 164.
        QCOMPARE(calculatorRow(calculator), (QStringList{"25", "10", " 169"}));
        ClickButton(calculator, "下一记录");  // from row 1 it goes below it: the last row
        QCOMPARE(calculatorRow(calculator), (QStringList{"27", "9.2", " 164"}));
        // This button steps from 25 to 26 in the second run below. Two clicks from row 27
        // therefore end on 26 by going round through row 25.
        ClickButton(calculator, "上一记录");
        ClickButton(calculator, "上一记录");
        QCOMPARE(calculatorRow(calculator), (QStringList{"26", "9.6", " 167"}));
        calculator->close();
        QCOMPARE(env.endings, 1);
        QCOMPARE(env.failures, QStringList());

        // The maker is stored in GBK, two bytes to a character, so the file is compared as bytes
        // and not as text.
        const QByteArray record(
            "\"\xd6\xd0\xce\xc4\xb3\xa7\xbc\xd2\",\"Road 1\",\"100000\",\"010-1234\",\"Wu\",\"10K\",\"MF52\"\r\n");
        const QByteArray table("\"25\",\"10\"\r\n\"26\",\"9.6\"\r\n\"27\",\"9.2\"\r\n");
        QCOMPARE(FileBytes("remin"), record);
        QCOMPARE(FileBytes("WUKUN_MF52"), table);

        // The program again, from the start, on the files of the first run.
        env.NewRun();
        start = StartProgram();
        QVERIFY(start);
        auto* list = Find<ListBox>(start, "List1");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("MF52"));
        DoubleClickItem(list, 0);

        calculator = ShownForm<Form1>();
        QVERIFY(calculator);
        QCOMPARE(calculatorRow(calculator), (QStringList{"25", "10", " 169"}));
        ClickButton(calculator, "上一记录");
        QCOMPARE(calculatorRow(calculator), (QStringList{"26", "9.6", " 167"}));

        ClickButton(calculator, "详细资料");
        entry = ShownForm<Form2>();
        QVERIFY(entry);
        const QStringList shown =
            Texts(entry, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"});
        // The details show the seven fields of the record; the temperature and resistance boxes
        // stay empty.
        QCOMPARE(shown, (QStringList{"中文厂家", "Road 1", "100000", "010-1234", "Wu", "10K", "MF52", "", ""}));
        QCOMPARE(int(Module1::ScreenState), 4);
        QCOMPARE(int(Module1::SelectionFlag), 11);
        QVERIFY(calculator->isVisible());
        QCOMPARE(env.endings, 1);  // the first run's, no more
        QCOMPARE(env.failures, QStringList());
        QCOMPARE(FileBytes("remin"), record);
        QCOMPARE(FileBytes("WUKUN_MF52"), table);
    }
};

QTEST_MAIN(EntryRunTest)
#include "entry_run_test.moc"
