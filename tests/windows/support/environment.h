#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "windows/toolkit/program.h"

class Form3;

// Once per test program, after the QApplication exists.
void PrepareWindowTests();

// What each window test needs: a fresh working folder, the run state as at program start,
// failures collected instead of shown, and the program's ending counted instead of done.
// A watchdog closes any modal box that a test did not expect, so that nothing hangs.
class WindowTestEnvironment {
public:
    WindowTestEnvironment();
    ~WindowTestEnvironment();

    // Another run of the program in the same folder.
    void NewRun();

    QStringList failures;
    int endings = 0;
    bool showMessageBoxes = false;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    QTimer watchdog_;
    std::optional<Program> program_;
};

// Lets windows closed or unloaded by a handler be deleted, as the event loop would.
void FlushDeletedWindows();

// Waits until the window is shown and active; false if it never became so.
bool WaitShownAndActive(QWidget* window);

// The loaded form once it is shown and active; null if it never became so.
template <class F>
F* ShownForm()
{
    F* form = TheProgram().LoadedForm<F>();
    return WaitShownAndActive(form) ? form : nullptr;
}

// Opens the form as a handler would.
template <class F>
F* OpenByHandler()
{
    TheProgram().RunHandler([] { TheProgram().OpenForm<F>(); });
    return ShownForm<F>();
}

// Runs Main and gives the start window.
Form3* StartProgram();

QByteArray FileBytes(const QString& name);
void WriteFileBytes(const QString& name, const QByteArray& bytes);

// A line of a database file, from fields that are in code page 936 already.
QByteArray Line(const QByteArrayList& fields);

// The folder under the build folder where the pictures of the windows go.
QString GrabFolder();

// Saves a picture of the window there for a person to look at.
void SaveGrab(QWidget* window, const QString& name);
