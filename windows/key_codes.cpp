#include "windows/key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

namespace {

// With Shift held, key() is the shifted symbol, so the physical key is taken where the platform
// tells it: the X keycodes 10 to 19 (evdev) and the Windows virtual keys '0' to '9' are the
// digit row whatever the layout and the Shift state.
std::optional<int> NativeDigit(const QKeyEvent& event, QStringView platform)
{
    if (platform == u"xcb" || platform == u"wayland") {
        const quint32 code = event.nativeScanCode();
        if (code == 0)
            return std::nullopt;
        if (code >= 10 && code <= 19)
            return static_cast<int>(code - 9) % 10;
        return -1;
    }
    if (platform == u"windows") {
        const quint32 key = event.nativeVirtualKey();
        if (key == 0)
            return std::nullopt;
        if (key >= 0x30 && key <= 0x39)
            return static_cast<int>(key - 0x30);
        return -1;
    }
    return std::nullopt;
}

std::optional<int> MainKeyboardDigit(const QKeyEvent& event, QStringView platform)
{
    if (const std::optional<int> native = NativeDigit(event, platform))
        return *native >= 0 ? native : std::nullopt;
    if (event.modifiers() & Qt::KeypadModifier)
        return std::nullopt;
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return event.key() - Qt::Key_0;
    return std::nullopt;
}

}  // namespace

std::int16_t KeyCodeOf(const QKeyEvent& event)
{
    return KeyCodeOf(event, QGuiApplication::platformName());
}

std::int16_t KeyCodeOf(const QKeyEvent& event, QStringView platform)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return EnterKeyCode;
    if (const std::optional<int> digit = MainKeyboardDigit(event, platform))
        return static_cast<std::int16_t>(FirstDigitKeyCode + *digit);
    return OtherKeyCode;
}

bool IsDigitKeyCode(std::int16_t keyCode)
{
    return keyCode >= FirstDigitKeyCode && keyCode <= LastDigitKeyCode;
}
