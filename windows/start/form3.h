/*
 * A window whose constructor wires the private click handlers and whose Load fills the list with
 * models.
 */
#pragma once

#include "windows/toolkit/form_window.h"

class ListBox;
class QPushButton;

// The start window.
class Form3 : public FormWindow {
    Q_OBJECT

public:
    Form3();
    void Load() override;

private:
    void Command1Click();
    void Command2Click();
    void List1DblClick();

    ListBox* List1;
    QPushButton *Command1, *Command2;
};
