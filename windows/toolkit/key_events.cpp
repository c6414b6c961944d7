#include "windows/toolkit/key_events.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "windows/toolkit/program.h"
#include "windows/toolkit/x11_repeat_watch.h"

namespace {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

struct {
    quint32 scanCode = 0;
    quint64 timestamp = 0;
} lastEnterRelease;

X11RepeatWatch x11Repeats;

// X11 sends an auto-repeat as a release and a press of one timestamp, and on a busy machine Qt may
// leave both unmarked.
bool IsRepeat(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return true;
    // Made-up events have no scan code, and their timestamps tell nothing.
    if (event.type() != QEvent::KeyPress || event.nativeScanCode() == 0)
        return false;
    // fcitx hands keys on without their timestamps. Only then is the server's latest press asked,
    // since it may be a later one than this.
    if (event.timestamp() == 0)
        return x11Repeats.IsRepeating(event.nativeScanCode());
    return event.nativeScanCode() == lastEnterRelease.scanCode && event.timestamp() == lastEnterRelease.timestamp;
}

class EnterHoldFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        // A key passes its window once, before any control gets it.
        const auto* window = qobject_cast<QWindow*>(watched);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!window || !IsEnter(key))
            return false;

        if (event->type() == QEvent::KeyRelease) {
            lastEnterRelease = {key.nativeScanCode(), key.timestamp()};
            return false;
        }
        if (!IsRepeat(key)) {
            owner_ = window->focusObject();
            ownedStroke_ = x11Repeats.StrokeNumber();
        }
        // The repeats of a later stroke are those of a press that an input method took.
        return owner_ != window->focusObject() || ownedStroke_ != x11Repeats.StrokeNumber();
    }

private:
    QPointer<QObject> owner_;
    quint32 ownedStroke_ = 0;
};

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
        if (IsRepeat(key))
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

void InstallEnterHoldFilter()
{
    qApp->installNativeEventFilter(&x11Repeats);
    qApp->installEventFilter(new EnterHoldFilter(qApp));
}

void OnKeyUp(QWidget* box, std::function<void(std::int16_t keyCode)> handler)
{
    new KeyUpFilter(box, std::move(handler));
}

void OnKeyPress(QWidget* box, std::function<void(int character)> handler)
{
    new KeyPressFilter(box, std::move(handler));
}
