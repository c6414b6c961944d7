#pragma once

#include <QByteArray>
#include <QString>
#include <Qt>

class Form2;
class QWidget;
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

QString FocusName();

// "新建数据库" clicked in the start window that Main opens; the entry window once it is active.
Form2* OpenNewEntryByMouse();

QByteArray FileBytes(const QString& name);
void WriteFileBytes(const QString& name, const QByteArray& bytes);
