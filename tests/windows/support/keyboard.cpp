/*
 * Turns keys and text into press and release events of a window, one at a time. PressKey,
 * ReleaseKey and ClickKey start from a key and derive the text it gives, while TypeText starts
 * from a character and derives the key. Both ways end in Send, which lets Qt process each event
 * before the next, so a focus change made by one key is in force for the following one.
 */
#include "tests/windows/support/keyboard.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace {

QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    // The key codes of letters are those of the capitals, so Key_A without Shift gives "a". With
    // Control there is no text. A shifted symbol needs its own key code, since Shift with Key_1
    // still gives "1".
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(modifiers & Qt::ControlModifier)) {
        const QChar c(static_cast<char16_t>(key));
        return modifiers & Qt::ShiftModifier ? QString(c) : QString(c.toLower());
    }
    return {};
}

void Send(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    qt_handleKeyEvent(window, type, key, modifiers, text);
    QCoreApplication::processEvents();
}

}  // namespace

void PressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Send(window, QEvent::KeyPress, key, modifiers, TextOf(key, modifiers));
}

void ReleaseKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Send(window, QEvent::KeyRelease, key, modifiers, TextOf(key, modifiers));
}

void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The modifier keys go down first and come up last, each an event of its own.
    if (modifiers & Qt::ShiftModifier)
        Send(window, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {});
    if (modifiers & Qt::ControlModifier)
        Send(window, QEvent::KeyPress, Qt::Key_Control, modifiers & (Qt::ShiftModifier | Qt::ControlModifier), {});
    PressKey(window, key, modifiers);
    ReleaseKey(window, key, modifiers);
    if (modifiers & Qt::ControlModifier)
        Send(window, QEvent::KeyRelease, Qt::Key_Control, modifiers & (Qt::ShiftModifier | Qt::ControlModifier), {});
    if (modifiers & Qt::ShiftModifier)
        Send(window, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, {});
}

void TypeText(QWindow* window, const QString& text)
{
    for (const QChar c : text) {
        const bool ascii = c.unicode() >= 0x20 && c.unicode() < 0x7f;
        // 'a' (0x61) becomes the code of Key_A (0x41), while the text sent keeps its lower case.
        const int key = ascii ? c.toUpper().unicode() : 0;
        Send(window, QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        Send(window, QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    }
}

void TypeLine(QWindow* window, const QString& text)
{
    TypeText(window, text);
    ClickKey(window, Qt::Key_Return);
}
