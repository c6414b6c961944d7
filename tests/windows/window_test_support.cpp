/*
 * Gives window tests a controlled surrounding and the means to act on windows as a user does. The
 * environment object redirects failures and the program's ending into its own members for as long
 * as it lives, and its destructor undoes this. The free functions wait for windows, type into
 * boxes, find buttons and take pictures.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/run_state.h"
#include "windows/application_setup.h"
#include "windows/failure_report.h"
#include "windows/form_registry.h"
#include "windows/program_end.h"

WindowTestEnvironment::WindowTestEnvironment() : previousFolder_(QDir::currentPath())
{
    // From here on relative file names resolve in the temporary folder, so this must come before
    // the database is created.
    QDir::setCurrent(folder_.path());
    // The start window reads the database when it loads; an empty one holds no thermistor.
    QFile database(QStringLiteral("remin"));
    database.open(QIODevice::WriteOnly);
    Module1::ResetRunState();
    ResetProgramEnd();
    SetFailureReporter([this](const QString& message) { failures << message; });
    SetProgramEndHook([this] { ++endings; });
    watchdog_.setInterval(2000);
    // The timer also fires inside a modal window's own event loop, which is how it can end one
    // that blocks the test. The ticks don't start with the box: one opened 1900 ms after a tick is
    // closed 100 ms later.
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            failures << QStringLiteral("unexpected modal window: ") + modal->windowTitle();
            modal->close();
        }
    });
    watchdog_.start();
}

WindowTestEnvironment::~WindowTestEnvironment()
{
    // Windows go first, while the hooks are still set; the hooks must go before the members they
    // write to.
    UnloadAllForms();
    FlushDeletedWindows();
    SetFailureReporter({});
    SetProgramEndHook({});
    ResetProgramEnd();
    // Members are destroyed after this body, so the working folder is left before folder_ removes
    // it.
    QDir::setCurrent(previousFolder_);
}

void PrepareWindowTests()
{
    // As on a desktop whose font is larger than the layouts were drawn for.
    QApplication::setFont(QFont("Sans", 11));
    QApplication::setFont(QFont("Sans", 11), "QPushButton");
    PrepareApplication();
}

void FlushDeletedWindows()
{
    // processEvents alone does not carry out deferred deletions, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool WaitShownAndActive(QWidget* window)
{
    return window && QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

void RetypeText(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text sends no key and would leave the selected text standing.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

QPushButton* Button(QWidget* window, const QString& caption)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    // qFatal ends the test program, so no null pointer reaches the caller.
    qFatal("no button %s", qPrintable(caption));
}

bool ShowsPosition(QLineEdit* box, qsizetype position)
{
    box->grab();  // a box scrolls when it is painted
    const int y = box->height() / 2;
    // Three pixels in, a text that fits has not yet begun or is already over.
    return box->cursorPositionAt({3, y}) <= position && position <= box->cursorPositionAt({box->width() - 3, y});
}

QString GrabFolder()
{
    const QString folder = QStringLiteral(WINDOW_GRABS_DIR);
    QDir().mkpath(folder);
    return folder;
}

void SaveGrab(QWidget* window, const QString& name)
{
    window->grab().save(GrabFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}
