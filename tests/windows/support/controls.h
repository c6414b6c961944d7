#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

// Finding a window's controls, reading them and working them with the mouse.

template <class W>
W* Find(QWidget* window, const QString& name)
{
    return window ? window->findChild<W*>(name) : nullptr;
}

QLineEdit* Box(QWidget* window, const QString& name);
QStringList Texts(QWidget* window, const QStringList& boxNames);

// Whether the box, as it is drawn now, shows the place before the character of this index.
bool ShowsPosition(QLineEdit* box, qsizetype position);

QString FocusName();

// The button is found by its caption, as a user finds it. A window that it closes is gone afterwards.
void ClickButton(QWidget* window, const QString& caption);

void DoubleClickAt(QListWidget* list, QPoint place);
void DoubleClickItem(QListWidget* list, int row);

// Replaces a box's whole text as a user would: click, select all, type (or Backspace for an empty text).
void RetypeText(QLineEdit* box, const QString& text);
