#pragma once

#include <QStringView>
#include <cstdint>

class QKeyEvent;

// Key codes as the handlers test them: 13 for either Enter key, 48 to 57 for the digit keys of the
// main keyboard whether Shift is held or not, 0 for every other key.
constexpr std::int16_t EnterKeyCode = 13;
constexpr std::int16_t FirstDigitKeyCode = 48;
constexpr std::int16_t LastDigitKeyCode = 57;
constexpr std::int16_t OtherKeyCode = 0;

// The character code of a key press that types Enter.
constexpr int EnterCharacter = 13;

std::int16_t KeyCodeOf(const QKeyEvent& event);
// platform: the name of the Qt platform plugin that delivered the event ("xcb", "windows", ...).
std::int16_t KeyCodeOf(const QKeyEvent& event, QStringView platform);

bool IsDigitKeyCode(std::int16_t keyCode);
