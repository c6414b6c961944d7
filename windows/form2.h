/*
 * Declares the entry window, which the registry's templates find by FormName.
 */
#pragma once

#include "windows/form_window.h"

// The entry window.
class Form2 : public FormWindow {
    Q_OBJECT

public:
    static constexpr const char* FormName = "Form2";

    Form2();
    void Load() override;
};
