#include "windows/form_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "windows/form_window.h"

namespace {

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

void PresentForm(FormWindow* form)
{
    // A window that is newly shown is in front already.
    if (form->isVisible())
        form->raise();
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
