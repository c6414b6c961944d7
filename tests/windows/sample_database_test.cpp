// The three windows on the sample database, driven as a newcomer would; the grabs made here are
// the pictures in the README (scripts/readme-pictures.sh copies them).
#include <QApplication>
#include <QDir>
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

class SampleDatabaseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;

    void copySampleDatabase()
    {
        const QDir sample(QStringLiteral(SAMPLE_DATABASE_DIR));
        for (const QString& name : sample.entryList(QDir::Files)) {
            QFile::remove(name);
            QVERIFY(QFile::copy(sample.filePath(name), name));
        }
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        env = std::make_unique<WindowTestEnvironment>();
        copySampleDatabase();
    }
    void cleanup() { env.reset(); }

    void chooseAModelStepAndShowItsDetails()
    {
        RunHandler(&Module1::Main);
        Form3* start = LoadedForm<Form3>();
        QVERIFY(WaitShownAndActive(start));
        auto* list = Find<QListWidget>(start, "List1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("NTC10K-3950"));
        SaveGrab(start, QStringLiteral("readme-start-window"));

        const QRect first = list->visualItemRect(list->item(0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
        FlushDeletedWindows();
        Form1* calculator = LoadedForm<Form1>();
        QVERIFY(WaitShownAndActive(calculator));
        // Row 1 of the 10 kΩ table: -20 degrees, 105.4 kΩ, against the 5.1 kΩ pull-up.
        QCOMPARE(Find<QLineEdit>(calculator, "Text8")->text(), QStringLiteral("-20"));
        QCOMPARE(Find<QLineEdit>(calculator, "Text3")->text(), QStringLiteral("105.4"));
        QCOMPARE(Find<QLineEdit>(calculator, "Text6")->text(), QStringLiteral(" 243"));

        // 上一记录 steps on in file order, up to 25 degrees.
        for (int step = 0; step < 45; ++step)
            QTest::mouseClick(Find<QPushButton>(calculator, "Command1"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>(calculator, "Text8")->text(), QStringLiteral("25"));
        QCOMPARE(Find<QLineEdit>(calculator, "Text3")->text(), QStringLiteral("10"));
        QCOMPARE(Find<QLineEdit>(calculator, "Text6")->text(), QStringLiteral(" 169"));
        QCOMPARE(Find<QLineEdit>(calculator, "Text5")->text(), QStringLiteral("A"));
        QCOMPARE(Find<QLineEdit>(calculator, "Text4")->text(), QStringLiteral(" 9"));
        SaveGrab(calculator, QStringLiteral("readme-calculator"));

        QTest::mouseClick(Find<QPushButton>(calculator, "Command4"), Qt::LeftButton);
        Form2* details = LoadedForm<Form2>();
        QVERIFY(WaitShownAndActive(details));
        QCOMPARE(Find<QLineEdit>(details, "Text1")->text(), QStringLiteral("示例传感器厂（虚构）"));
        QCOMPARE(Find<QLineEdit>(details, "Text7")->text(), QStringLiteral("NTC10K-3950"));
        SaveGrab(details, QStringLiteral("readme-entry-window"));

        QCOMPARE(env->failures, QStringList());
        QCOMPARE(env->endings, 0);
    }
};

QTEST_MAIN(SampleDatabaseTest)
#include "sample_database_test.moc"
