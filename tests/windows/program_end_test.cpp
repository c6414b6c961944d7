#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <memory>

#include "window_test_support.h"
#include "windows/form2.h"
#include "windows/form_registry.h"
#include "windows/handler_guard.h"
#include "windows/program_end.h"

// The real ending, without the test hook: it leaves the event loop. Once it has, Qt refuses to
// run further event loops in this process, so this is the only test here.
class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareWindowTests(); }

    void closingTheLastWindowLeavesTheEventLoop()
    {
        WindowTestEnvironment env;
        SetProgramEndHook({});
        RunHandler([] { OpenForm<Form2>(); });
        QVERIFY(!ProgramEnded());
        // Asked for before the loop runs, as it would be before the program's own loop starts.
        LoadedForm<Form2>()->close();
        QVERIFY(ProgramEnded());

        QEventLoop loop;
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
    }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
