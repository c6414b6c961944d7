/*
 * Keeps the open forms and is the gate through which Qt's callbacks enter program code. forms_ is
 * ordered by use, the latest at the back, and handlerDepth_ tells a nested handler from the
 * outermost one, which reports the failures kept and ends the program when no form remains. Adopt
 * makes this object an event filter on each form, so closing and activating a form arrive here.
 */
#include "windows/toolkit/program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace {

Program* theProgram = nullptr;

}  // namespace

Program& TheProgram()
{
    Q_ASSERT(theProgram);
    return *theProgram;
}

Program::Program(Outside outside) : outside_(std::move(outside))
{
    Q_ASSERT(!theProgram);
    theProgram = this;
}

Program::~Program()
{
    // The list is emptied first, so code run by a form's destructor finds no half-deleted form in
    // it.
    qDeleteAll(std::exchange(forms_, {}));
    theProgram = nullptr;
}

void Program::RunHandler(const std::function<void()>& handler) noexcept
{
    std::exception_ptr failure;
    try {
        const QScopedValueRollback inside(handlerDepth_, handlerDepth_ + 1);
        handler();
    } catch (...) {
        failure = std::current_exception();
    }

    // The rollback has already restored the depth, so above 0 another handler is still running.
    // Its failure waits in nestedFailure_, where the first one wins.
    if (handlerDepth_ > 0) {
        if (!nestedFailure_)
            nestedFailure_ = failure;
        return;
    }
    for (const std::exception_ptr& each : {failure, std::exchange(nestedFailure_, nullptr)})
        if (each)
            outside_.reportFailure(each);
    if (forms_.empty())
        End();
}

void Program::RunRethrowingFailure(const std::function<void()>& step)
{
    const QScopedValueRollback inside(handlerDepth_, handlerDepth_ + 1);
    // Sets aside a failure kept before this step, so only the step's own is thrown on; the earlier
    // one returns on leaving.
    const QScopedValueRollback earlierFailure(nestedFailure_, std::exception_ptr());
    step();
    if (nestedFailure_)
        std::rethrow_exception(nestedFailure_);
}

void Program::UnloadForm(FormWindow* form)
{
    std::erase(forms_, form);
    form->hide();
    form->deleteLater();
}

void Program::End()
{
    while (!forms_.empty())
        UnloadForm(forms_.back());
    // RunHandler calls this again after a handler that ended the program itself; the flag lets
    // leave() run once.
    if (!std::exchange(ended_, true))
        outside_.leave();
}

void Program::LeaveEventLoop()
{
    // Queued, so that it also holds when the loop has not started yet.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        RunHandler([&] { UnloadForm(static_cast<FormWindow*>(watched)); });
    else if (event->type() == QEvent::WindowActivate)
        NoteInUse(static_cast<FormWindow*>(watched));
    return false;
}

void Program::Adopt(FormWindow* form)
{
    forms_.push_back(form);
    form->installEventFilter(this);
}

void Program::Present(FormWindow* form)
{
    if (!form)
        return;
    // The desktop activates it only later; a failure of its Load is reported before that.
    NoteInUse(form);
    // A window that is newly shown is in front already.
    if (form->isVisible()) {
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        form->raise();
    }
    form->show();
    form->activateWindow();
}

void Program::NoteInUse(FormWindow* form)
{
    // A form already unloaded is not in the list, and a late activation must not put it back.
    if (std::erase(forms_, form) > 0)
        forms_.push_back(form);
}
