#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>

// Everything here throws std::runtime_error, naming what it waited for, when it does not happen.

void WaitUntil(const QString& what, const std::function<bool()>& condition);

// A process that ends with its owner, also when the test is killed.
class Child : public QProcess {
public:
    Child();
    ~Child() override;

    void Start(const QString& program, const QStringList& arguments = {});
    int WaitForExitCode();
};

// An X server on a free display with a window manager; DISPLAY names it from then on.
class Desktop {
public:
    Desktop();

private:
    QTemporaryDir home_;
    Child server_;
    Child windowManager_;
};

// What a user does and sees. Places are pixels in the client area of the active window.

// Waits until a window of this title is active and gives its place on the screen.
QRect WaitForWindow(const QString& title);
QRect WaitForMessageBox();

void Click(QPoint place, int times = 1);
// Keys by their X names ("Return ctrl+a quotedbl"), one after the other, each held for 100 ms.
void Press(const QString& keys);
void KeyDown(const QString& key);
void KeyUp(const QString& key);
void Paste(const QString& text);
// Reads the box through the clipboard.
void WaitForTextInBox(QPoint place, const QString& text);
