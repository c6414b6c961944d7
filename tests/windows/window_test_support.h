#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;

// What each window test needs: a fresh working folder, the run state as at program start,
// failures collected instead of shown, and the program's ending counted instead of done.
// A watchdog closes any modal box that a test did not expect, so that nothing hangs.
class WindowTestEnvironment {
public:
    WindowTestEnvironment();
    ~WindowTestEnvironment();

    QStringList failures;
    int endings = 0;
    QString workingFolder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    QTimer watchdog_;
};

// Once per test program, after the QApplication exists.
void PrepareWindowTests();

// Lets windows closed or unloaded by a handler be deleted, as the event loop would.
void FlushDeletedWindows();

// Waits until the window is shown and active; false if it never became so.
bool WaitShownAndActive(QWidget* window);

// Replaces a box's whole text by keyboard, as a user would: click, select all, type
// (or Backspace for an empty text).
void RetypeText(QLineEdit* box, const QString& text);

// The button of this caption, found as a user finds it.
QPushButton* Button(QWidget* window, const QString& caption);

// Whether the box, as it is drawn now, shows the place before the character of this index.
bool ShowsPosition(QLineEdit* box, qsizetype position);

// The folder under the build folder where the pictures of the windows go.
QString GrabFolder();

// Saves a picture of the window under the build folder for a person to look at.
void SaveGrab(QWidget* window, const QString& name);

template <class W>
W* Find(QWidget* window, const char* name)
{
    return window ? window->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}
