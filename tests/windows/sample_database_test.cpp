// The three windows on the sample database, driven as a newcomer would; the grabs made here are
// the pictures in the README (scripts/readme-pictures.sh copies them).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/start/form3.h"

// Walks through the sample database from the start window to the calculator and on to the entry
// window. Each test gets an environment of its own, whose temporary folder is the current one
// while it lives, so the copied files stay inside it.
class SampleDatabaseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;

    void copySampleDatabase()
    {
        const QDir sample(QStringLiteral(SAMPLE_DATABASE_DIR));
        for (const QString& name : sample.entryList(QDir::Files)) {
            // The environment has already written an empty remin here, and QFile::copy does not
            // overwrite, so a file of the same name has to go first.
            QFile::remove(name);
            QVERIFY(QFile::copy(sample.filePath(name), name));
        }
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        // The environment comes first because its constructor moves to the temporary folder, and
        // the copy goes by bare names to the current folder.
        env = std::make_unique<WindowTestEnvironment>();
        copySampleDatabase();
    }
    void cleanup() { env.reset(); }

    void chooseAModelStepAndShowItsDetails()
    {
        Form3* start = StartProgram();
        QVERIFY(start);
        auto* list = Find<QListWidget>(start, "List1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("NTC10K-3950"));
        SaveGrab(start, QStringLiteral("readme-start-window"));

        DoubleClickItem(list, 0);
        Form1* calculator = ShownForm<Form1>();
        QVERIFY(calculator);
        // Row 1 of the 10 kΩ table: -20 degrees, 105.4 kΩ, against the 5.1 kΩ pull-up.
        QCOMPARE(Box(calculator, "Text8")->text(), QStringLiteral("-20"));
        QCOMPARE(Box(calculator, "Text3")->text(), QStringLiteral("105.4"));
        QCOMPARE(Box(calculator, "Text6")->text(), QStringLiteral(" 243"));

        // 上一记录 steps on in file order, up to 25 degrees.
        for (int step = 0; step < 45; ++step)
            ClickButton(calculator, "上一记录");
        QCOMPARE(Box(calculator, "Text8")->text(), QStringLiteral("25"));
        QCOMPARE(Box(calculator, "Text3")->text(), QStringLiteral("10"));
        QCOMPARE(Box(calculator, "Text6")->text(), QStringLiteral(" 169"));
        // 169 is 10 * 16 + 9, so the high digit shows as A in Text5 and the low digit as 9 in
        // Text4.
        QCOMPARE(Box(calculator, "Text5")->text(), QStringLiteral("A"));
        QCOMPARE(Box(calculator, "Text4")->text(), QStringLiteral(" 9"));
        SaveGrab(calculator, QStringLiteral("readme-calculator"));

        ClickButton(calculator, "详细资料");
        Form2* details = ShownForm<Form2>();
        QVERIFY(details);
        QCOMPARE(Box(details, "Text1")->text(), QStringLiteral("示例传感器厂（虚构）"));
        QCOMPARE(Box(details, "Text7")->text(), QStringLiteral("NTC10K-3950"));
        SaveGrab(details, QStringLiteral("readme-entry-window"));

        // Failures in handlers are collected without stopping the test, so this check at the end
        // covers the whole walk.
        QCOMPARE(env->failures, QStringList());
        QCOMPARE(env->endings, 0);
    }
};

QTEST_MAIN(SampleDatabaseTest)
#include "sample_database_test.moc"
