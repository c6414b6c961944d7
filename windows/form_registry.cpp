#include "windows/form_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "windows/form_window.h"

namespace {

// The form in use comes last.
std::vector<FormWindow*>& Loaded()
{
    static std::vector<FormWindow*> forms;
    return forms;
}

void Discard(FormWindow* form)
{
    form->hide();
    form->deleteLater();
}

}  // namespace

FormWindow* FindForm(std::string_view formName)
{
    for (FormWindow* form : Loaded())
        if (form->objectName().toStdString() == formName)
            return form;
    return nullptr;
}

bool AnyFormLoaded()
{
    return !Loaded().empty();
}

void RegisterForm(FormWindow* form)
{
    Loaded().push_back(form);
}

void ForgetForm(FormWindow* form)
{
    std::erase(Loaded(), form);
}

FormWindow* FormInUse()
{
    return Loaded().empty() ? nullptr : Loaded().back();
}

void NoteFormInUse(FormWindow* form)
{
    if (std::erase(Loaded(), form) > 0)
        Loaded().push_back(form);
}

void PresentForm(FormWindow* form)
{
    // The desktop activates it only later; a failure of its Load is reported before that.
    NoteFormInUse(form);
    // A window that is newly shown is in front already.
    if (form->isVisible()) {
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        form->raise();
    }
    form->show();
    form->activateWindow();
}

void UnloadForm(std::string_view formName)
{
    if (FormWindow* form = FindForm(formName)) {
        ForgetForm(form);
        Discard(form);
    }
}

void UnloadAllForms()
{
    std::vector<FormWindow*> forms = std::exchange(Loaded(), {});
    for (FormWindow* form : forms)
        Discard(form);
}
