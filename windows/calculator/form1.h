/*
 * Shows table rows one at a time and recomputes the conversion whenever an input box changes.
 */
#pragma once

#include <cstdint>

#include "windows/toolkit/form_window.h"

class PictureBox;
class TextBox;
class QPushButton;

// The calculator window.
class Form1 : public FormWindow {
    Q_OBJECT

public:
    Form1();
    void Load() override;

private:
    void InputChange();
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
    // Advances the caller's counter until it equals target; both must be set beforehand.
    void ShowTableRecord(std::int16_t& counter, const std::int16_t& target);

    PictureBox* Picture1;
    TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    QPushButton *Command1, *Command2, *Command3, *Command4;
};
