#pragma once

#include <string_view>

class FormWindow;

// Each form exists at most once. Loading creates it from its layout and runs its Load while it
// is hidden; loading a loaded form does nothing. Closing discards it: the registry forgets it at
// once and the widget is deleted when control is back in the event loop.

FormWindow* FindForm(std::string_view formName);
bool AnyFormLoaded();
void RegisterForm(FormWindow* form);
void ForgetForm(FormWindow* form);
// The form last presented or activated; none when no form is loaded.
FormWindow* FormInUse();
void NoteFormInUse(FormWindow* form);
// Shows a loaded form, never modal and never owned, restores it and brings it to the front.
void PresentForm(FormWindow* form);
void UnloadForm(std::string_view formName);
void UnloadAllForms();

template <class F>
F* LoadedForm()
{
    return static_cast<F*>(FindForm(F::FormName));
}

template <class F>
F& LoadForm()
{
    if (F* loaded = LoadedForm<F>())
        return *loaded;
    F* form = new F;
    RegisterForm(form);
    form->Load();
    return *form;
}

// Load and show. A form whose Load fails still shows, so the user is never left without a
// window; the failure goes on to the caller.
template <class F>
F* OpenForm()
{
    try {
        LoadForm<F>();
    } catch (...) {
        if (F* form = LoadedForm<F>())
            PresentForm(form);
        throw;
    }
    F* form = LoadedForm<F>();
    if (form)
        PresentForm(form);
    return form;
}

template <class F>
void UnloadForm()
{
    UnloadForm(F::FormName);
}
