/*
 * A flag lets the program end once; the ending is carried out by the hook if one is set, otherwise
 * by a queued exit with code 0.
 */
#include "windows/program_end.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

#include "windows/form_registry.h"

namespace {

bool ended = false;
std::function<void()> endHook;

void LeaveEventLoop()
{
    // Queued, so that it also holds when the loop has not started yet.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace

void EndProgram()
{
    if (ended)
        return;
    // Set before the hook runs, so a hook that calls EndProgram again returns at once.
    ended = true;
    if (endHook)
        endHook();
    else
        LeaveEventLoop();
}

void EndProgramIfNoWindowLeft()
{
    if (!AnyFormLoaded())
        EndProgram();
}

bool ProgramEnded()
{
    return ended;
}

void SetProgramEndHook(std::function<void()> hook)
{
    endHook = std::move(hook);
}

void ResetProgramEnd()
{
    ended = false;
}
