#pragma once

#include <QObject>
#include <QScopeGuard>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "windows/toolkit/form_window.h"

// The running program: it owns the forms, runs their handlers and ends when no form is left.
// There is one at a time, made by main() or by a test; TheProgram() finds it.
class Program : public QObject {
public:
    // What the program does to the world around it. Tests put in their own.
    struct Outside {
        std::function<void(std::exception_ptr)> reportFailure;
        std::function<void()> leave = LeaveEventLoop;
    };

    explicit Program(Outside outside);
    ~Program() override;

    // Every call from Qt into the program's own code goes through here: a failure is reported and
    // never crosses Qt's frames. If the outermost handler leaves no form, the program ends.
    void RunHandler(const std::function<void()>& handler) noexcept;

    // For a step that sets off other handlers, as setting a box's text does: the first of their
    // failures is thrown on to the caller instead of being reported.
    void RunRethrowingFailure(const std::function<void()>& step);

    // Each form exists at most once; null when it is not loaded.
    template <class F>
    F* LoadedForm() const
    {
        for (FormWindow* form : forms_)
            if (F* found = dynamic_cast<F*>(form))
                return found;
        return nullptr;
    }

    // Creates the form and runs its Load while it is hidden, unless it is loaded already.
    template <class F>
    F& LoadForm()
    {
        if (F* loaded = LoadedForm<F>())
            return *loaded;
        F* form = new F;
        Adopt(form);
        form->Load();
        return *form;
    }

    // Loads the form and brings it to the front, neither modal nor owned. It shows even when its
    // Load fails, so that the user is never left without a window; the failure goes to the caller.
    template <class F>
    F* OpenForm()
    {
        const auto present = qScopeGuard([this] { Present(LoadedForm<F>()); });
        return &LoadForm<F>();
    }

    // The form counts as gone at once; it is deleted once the handler, maybe its own, has returned.
    void UnloadForm(FormWindow* form);

    // The form last opened or activated; null when there is none.
    FormWindow* FormInUse() const { return forms_.empty() ? nullptr : forms_.back(); }

    // Closes every form and leaves the event loop.
    void End();
    bool HasEnded() const { return ended_; }

private:
    static void LeaveEventLoop();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Adopt(FormWindow* form);
    void Present(FormWindow* form);
    void NoteInUse(FormWindow* form);

    Outside outside_;
    std::vector<FormWindow*> forms_;  // the one in use last
    int handlerDepth_ = 0;
    std::exception_ptr nestedFailure_;  // of a handler inside another, until it is thrown on or reported
    bool ended_ = false;
};

Program& TheProgram();

template <class Sender, class Signal, class Handler>
void ConnectHandler(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    QObject::connect(sender, signal, context, [handler = std::move(handler)] { TheProgram().RunHandler(handler); });
}
