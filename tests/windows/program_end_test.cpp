#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/windows/support/environment.h"
#include "windows/entry/form2.h"
#include "windows/toolkit/program.h"

// The real ending, which the other tests only count: it leaves the event loop. Once it has, Qt refuses
// to run further event loops in this process, so this is the only test here.
class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareWindowTests(); }

    void closingTheLastWindowLeavesTheEventLoop()
    {
        const Program program({.reportFailure = [](std::exception_ptr) { QFAIL("a handler failed"); }});
        TheProgram().RunHandler([] { TheProgram().OpenForm<Form2>(); });
        QVERIFY(!program.HasEnded());
        // Asked for before the loop runs, as it would be before the program's own loop starts.
        TheProgram().LoadedForm<Form2>()->close();
        QVERIFY(program.HasEnded());

        QEventLoop loop;
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
    }
};

QTEST_MAIN(ProgramEndTest)
#include "program_end_test.moc"
