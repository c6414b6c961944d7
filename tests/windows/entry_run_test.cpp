#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/module1.h"
#include "app/run_state.h"
#include "entry_test_support.h"
#include "window_test_support.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form_registry.h"
#include "windows/handler_guard.h"
#include "windows/list_box.h"
#include "windows/program_end.h"

// A new user's whole run, by mouse and keyboard only, and a second start on what it stored.
class EntryRunTest : public QObject {
    Q_OBJECT

    static QStringList calculatorRow(Form1* calculator)
    {
        return {Find<QLineEdit>(calculator, "Text8")->text(), Find<QLineEdit>(calculator, "Text3")->text(),
                Find<QLineEdit>(calculator, "Text6")->text()};
    }

    static void click(QWidget* window, const char* button)
    {
        QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
        FlushDeletedWindows();
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }

    void newUserEntersAThermistorAndComesBackToIt()
    {
        WindowTestEnvironment env;
        QVERIFY(QFile::remove("remin"));

        RunHandler(&Module1::Main);
        Form3* start = LoadedForm<Form3>();
        QVERIFY(WaitShownAndActive(start));
        QCOMPARE(Find<QListWidget>(start, "List1")->count(), 0);
        click(start, "Command1");

        Form2* entry = LoadedForm<Form2>();
        QVERIFY(WaitShownAndActive(entry));
        for (const QString& text : QStringList{"中文厂家", "Road 1", "100000", "010-1234", "Wu", "10K", "MF52", "25"})
            TypeLine(entry->windowHandle(), text);
        for (const QString& resistance : QStringList{"10", "9.6", "9.2"})
            TypeLine(entry->windowHandle(), resistance);
        click(entry, "Command3");
        QVERIFY(!LoadedForm<Form2>());

        Form1* calculator = LoadedForm<Form1>();
        QVERIFY(WaitShownAndActive(calculator));
        QCOMPARE(calculatorRow(calculator), (QStringList{"25", "10", " 169"}));
        click(calculator, "Command3");  // "下一记录" from row 1 goes below it: the last row
        QCOMPARE(calculatorRow(calculator), (QStringList{"27", "9.2", " 164"}));
        click(calculator, "Command1");
        click(calculator, "Command1");
        QCOMPARE(calculatorRow(calculator), (QStringList{"26", "9.6", " 167"}));
        calculator->close();
        QCOMPARE(env.endings, 1);
        QCOMPARE(env.failures, QStringList());

        const QByteArray record("\"\xd6\xd0\xce\xc4\xb3\xa7\xbc\xd2\",\"Road 1\",\"100000\",\"010-1234\",\"Wu\",\"10K\",\"MF52\"\r\n");
        const QByteArray table("\"25\",\"10\"\r\n\"26\",\"9.6\"\r\n\"27\",\"9.2\"\r\n");
        QCOMPARE(FileBytes("remin"), record);
        QCOMPARE(FileBytes("WUKUN_MF52"), table);

        // The program again, from the start, on the files of the first run.
        FlushDeletedWindows();
        Module1::ResetRunState();
        ResetProgramEnd();
        RunHandler(&Module1::Main);
        start = LoadedForm<Form3>();
        QVERIFY(WaitShownAndActive(start));
        auto* list = Find<ListBox>(start, "List1");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("MF52"));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        FlushDeletedWindows();

        calculator = LoadedForm<Form1>();
        QVERIFY(WaitShownAndActive(calculator));
        QCOMPARE(calculatorRow(calculator), (QStringList{"25", "10", " 169"}));
        click(calculator, "Command1");
        QCOMPARE(calculatorRow(calculator), (QStringList{"26", "9.6", " 167"}));

        click(calculator, "Command4");
        entry = LoadedForm<Form2>();
        QVERIFY(WaitShownAndActive(entry));
        QStringList shown;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
            shown << Find<QLineEdit>(entry, name)->text();
        QCOMPARE(shown, (QStringList{"中文厂家", "Road 1", "100000", "010-1234", "Wu", "10K", "MF52", "", ""}));
        QCOMPARE(Module1::ScreenState, std::int16_t{4});
        QCOMPARE(Module1::SelectionFlag, std::int16_t{11});
        QVERIFY(calculator->isVisible());
        QCOMPARE(env.endings, 1);  // the first run's, no more
        QCOMPARE(env.failures, QStringList());
        QCOMPARE(FileBytes("remin"), record);
        QCOMPARE(FileBytes("WUKUN_MF52"), table);
    }
};

QTEST_MAIN(EntryRunTest)
#include "entry_run_test.moc"
