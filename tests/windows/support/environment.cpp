/*
 * Gives each window test a run of the program in a temporary folder, with failures and endings
 * recorded. The constructor enters the folder, writes an empty database and starts a run; handlers
 * then go through TheProgram(), and the helpers wait for windows or use files by bare name in that
 * folder. Pending deletions are flushed before a new run and before the folder is left.
 */
#include "tests/windows/support/environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "app/module1.h"
#include "app/run_state.h"
#include "windows/application_setup.h"
#include "windows/failure_report.h"
#include "windows/start/form3.h"

void PrepareWindowTests()
{
    // As on a desktop whose font is larger than the layouts were drawn for.
    QApplication::setFont(QFont("Sans", 11));
    // A font set for a class wins over the general one, and the general setFont drops fonts set
    // per class, so this call comes second.
    QApplication::setFont(QFont("Sans", 11), "QPushButton");
    PrepareApplication();
}

WindowTestEnvironment::WindowTestEnvironment() : previousFolder_(QDir::currentPath())
{
    QDir::setCurrent(folder_.path());
    // The start window reads the database when it loads; an empty one holds no thermistor.
    WriteFileBytes("remin", {});
    NewRun();
    watchdog_.setInterval(2000);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            failures << QStringLiteral("unexpected modal window: ") + modal->windowTitle();
            modal->close();
        }
    });
    watchdog_.start();
}

WindowTestEnvironment::~WindowTestEnvironment()
{
    // Pending deletions are done while the run and its folder still exist. folder_ is declared
    // first and so removed last, when it is no longer the current folder.
    FlushDeletedWindows();
    QDir::setCurrent(previousFolder_);
}

void WindowTestEnvironment::NewRun()
{
    FlushDeletedWindows();
    Module1::ResetRunState();
    // showMessageBoxes is read at the moment of a failure, so a test may switch it in the middle
    // of a run.
    const auto report = [this](std::exception_ptr failure) {
        if (showMessageBoxes)
            ReportFailure(failure);
        else
            failures << FailureMessage(failure);
    };
    program_.emplace(Program::Outside{.reportFailure = report, .leave = [this] { ++endings; }});
}

void FlushDeletedWindows()
{
    // processEvents alone can leave deferred deletions waiting when no event loop runs, so they
    // are sent by type first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool WaitShownAndActive(QWidget* window)
{
    return window && QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

Form3* StartProgram()
{
    TheProgram().RunHandler(&Module1::Main);
    return ShownForm<Form3>();
}

QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void WriteFileBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Line(const QByteArrayList& fields)
{
    return '"' + fields.join("\",\"") + "\"\r\n";
}

QString GrabFolder()
{
    const QString folder = QStringLiteral(WINDOW_GRABS_DIR);
    QDir().mkpath(folder);
    return folder;
}

void SaveGrab(QWidget* window, const QString& name)
{
    window->grab().save(GrabFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}
