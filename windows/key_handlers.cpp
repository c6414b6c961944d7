/*
 * Two event filters watch a box's keyboard events and pass a key code or a character to a handler
 * through RunHandler. Both return false in every case, so the box still handles the key itself.
 * Each filter is a child of its box and is deleted with it.
 */
#include "windows/key_handlers.h"

#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <utility>

#include "windows/handler_guard.h"
#include "windows/key_codes.h"

namespace {

class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QWidget* box, std::function<void(std::int16_t)> handler)
        : QObject(box), handler_(std::move(handler))
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Losing the focus forgets a pending Enter press, so a release arriving after the focus
        // returns is not paired with it.
        if (event->type() == QEvent::FocusOut)
            enterPressedHere_ = false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.isAutoRepeat())
            return false;

        const std::int16_t code = KeyCodeOf(key);
        // A press of Enter only sets the flag; its release reads and clears the flag in one step.
        // Releases of other keys need no press seen here.
        if (event->type() == QEvent::KeyPress)
            enterPressedHere_ |= code == EnterKeyCode;
        else if (code != EnterKeyCode || std::exchange(enterPressedHere_, false))
            RunHandler([this, code] { handler_(code); });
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
            // 0 stands for "no character": a key without text, such as Shift, leaves it and the
            // handler is not run.
            int character = 0;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                character = EnterCharacter;
            else if (!key->text().isEmpty())
                character = static_cast<int>(key->text().front().unicode());
            if (character != 0)
                RunHandler([this, character] { handler_(character); });
        }
        return false;
    }

private:
    std::function<void(int)> handler_;
};

}  // namespace

void OnKeyUp(QWidget* box, std::function<void(std::int16_t keyCode)> handler)
{
    new KeyUpFilter(box, std::move(handler));
}

void OnKeyPress(QWidget* box, std::function<void(int character)> handler)
{
    new KeyPressFilter(box, std::move(handler));
}
