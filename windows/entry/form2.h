#pragma once

#include <cstdint>

#include "windows/toolkit/form_window.h"

class PictureBox;
class TextBox;
class QPushButton;
struct ThermistorRecord;

// The entry window: a new thermistor's record and its table, or a stored record on request.
class Form2 : public FormWindow {
    Q_OBJECT

public:
    Form2();
    void Load() override;

private:
    void EnterMovesTo(TextBox* next, std::int16_t keyCode);
    void Text7KeyUp(std::int16_t keyCode);
    void Text8KeyUp(std::int16_t keyCode);
    void Text9KeyPress(int character);
    void Command3Click();

    ThermistorRecord RecordOfBoxes() const;
    void ShowRecord(const ThermistorRecord& record);

    TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    PictureBox* Picture1;
    QPushButton* Command3;
};
