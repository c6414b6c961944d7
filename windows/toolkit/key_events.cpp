#include "windows/toolkit/key_events.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <utility>

#include "windows/toolkit/program.h"

namespace {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QWidget* box, std::function<void(std::int16_t)> handler) : QObject(box), handler_(std::move(handler))
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            enterPressedHere_ = false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.isAutoRepeat())
            return false;

        const std::int16_t code = KeyCodeOf(key, QGuiApplication::platformName());
        if (event->type() == QEvent::KeyPress)
            enterPressedHere_ |= code == EnterKeyCode;
        else if (code != EnterKeyCode || std::exchange(enterPressedHere_, false))
            TheProgram().RunHandler([this, code] { handler_(code); });
        return false;
    }

private:
    std::function<void(std::int16_t)> handler_;
    bool enterPressedHere_ = false;
};

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget* box, std::function<void(int)> handler) : QObject(box), handler_(std::move(handler))
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            int character = 0;
            if (IsEnter(*key))
                character = EnterCharacter;
            else if (!key->text().isEmpty())
                character = static_cast<int>(key->text().front().unicode());
            if (character != 0)
                TheProgram().RunHandler([this, character] { handler_(character); });
        }
        return false;
    }

private:
    std::function<void(int)> handler_;
};

}  // namespace

std::int16_t KeyCodeOf(const QKeyEvent& event, QStringView platform)
{
    if (IsEnter(event))
        return EnterKeyCode;

    // With Shift held, key() is the shifted symbol, so the physical key is taken where the platform
    // tells it: the keycodes 10 to 19 are the keys 1 to 0 whatever the layout and the Shift state.
    const quint32 keycode = event.nativeScanCode();
    if ((platform == u"xcb" || platform == u"wayland") && keycode != 0)
        return keycode >= 10 && keycode <= 19 ? FirstDigitKeyCode + (keycode - 9) % 10 : OtherKeyCode;

    const bool digit = event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return digit && !keypad ? FirstDigitKeyCode + (event.key() - Qt::Key_0) : OtherKeyCode;
}

void OnKeyUp(QWidget* box, std::function<void(std::int16_t keyCode)> handler)
{
    new KeyUpFilter(box, std::move(handler));
}

void OnKeyPress(QWidget* box, std::function<void(int character)> handler)
{
    new KeyPressFilter(box, std::move(handler));
}
