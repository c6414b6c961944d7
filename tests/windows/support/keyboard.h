#pragma once

#include <QString>
#include <Qt>

class QWindow;

// Key events as the platform delivers them: to the window, and from there to whichever control
// has the focus at that moment (so the release of a Tab that moved the focus reaches the new box).
void PressKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ReleaseKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types each character with a press and a release; characters beyond ASCII come as text with
// no key of their own, as an input method gives them.
void TypeText(QWindow* window, const QString& text);
// Types the text, then presses and releases Enter.
void TypeLine(QWindow* window, const QString& text);
