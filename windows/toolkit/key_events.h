#pragma once

#include <QStringView>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

// Key codes as the handlers test them: 13 for either Enter key, 48 to 57 for the digit keys of the
// main keyboard whether Shift is held or not, 0 for every other key.
constexpr std::int16_t EnterKeyCode = 13;
constexpr std::int16_t FirstDigitKeyCode = 48;
constexpr std::int16_t LastDigitKeyCode = 57;
constexpr std::int16_t OtherKeyCode = 0;

// The character code of a key press that types Enter.
constexpr int EnterCharacter = 13;

// platform: the name of the Qt platform plugin that delivered the event ("xcb", "offscreen", ...).
std::int16_t KeyCodeOf(const QKeyEvent& event, QStringView platform);

constexpr bool IsDigitKeyCode(std::int16_t keyCode)
{
    return keyCode >= FirstDigitKeyCode && keyCode <= LastDigitKeyCode;
}

// From now on a hold of Enter belongs to the control that got its first press: its repeats reach
// no other, in no window or message box. Call once, after the QApplication exists.
void InstallEnterHoldFilter();

// Runs the handler, through RunHandler, with the key code of every key released while the box
// has the focus, after the key has acted on the text. An auto-repeat is no release, so holding a
// key down counts once. Enter counts only when the box got its press too: an input method or a
// message box takes the press for itself and leaves the release to the box.
void OnKeyUp(QWidget* box, std::function<void(std::int16_t keyCode)> handler);

// Runs the handler with the character code of every key press that types a character in the
// box, before the box takes it (13 for Enter), auto-repeats included (of Enter, only those of a
// hold that began in the box). The box still gets the key.
void OnKeyPress(QWidget* box, std::function<void(int character)> handler);
