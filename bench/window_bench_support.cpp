/*
 * Sets up a Qt application and a scratch folder, runs the registered benchmarks there, and offers
 * helpers to await and discard windows. The order matters: the platform is chosen before the
 * QApplication is made, and prepare runs once the folder is current.
 */
#include "bench/window_bench_support.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/run_state.h"
#include "windows/application_setup.h"
#include "windows/failure_report.h"
#include "windows/toolkit/program.h"

int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& prepare)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    const Program program({
        .reportFailure = [](std::exception_ptr failure) { qWarning("%s", qPrintable(FailureMessage(failure))); },
        .leave = [] {},
    });

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    if (prepare)
        prepare();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

void WaitExposed(QWidget* window)
{
    // Exposure arrives as an event, so the queue is worked through here; the window must have been
    // shown, or this never returns.
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void DiscardAllWindows()
{
    TheProgram().End();
    // processEvents alone leaves deferred deletions waiting when no event loop is running, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    Module1::ResetRunState();
}
