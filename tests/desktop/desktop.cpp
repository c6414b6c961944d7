#include "tests/desktop/desktop.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

constexpr std::chrono::seconds Patience{30};

// The program's three windows are this wide; a message box is not.
constexpr int FormWidth = 792;

[[noreturn]] void Fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

// Empty when xdotool fails, as it does while no window is active.
QString Xdotool(const QString& commands)
{
    Child xdotool;
    xdotool.setProcessChannelMode(QProcess::SeparateChannels);
    xdotool.Start("xdotool", commands.split(' ', Qt::SkipEmptyParts));
    return xdotool.WaitForExitCode() == 0 ? QString::fromUtf8(xdotool.readAllStandardOutput()) : QString();
}

struct Window {
    QString title;
    QRect place;
};

Window ActiveWindow()
{
    static const QRegularExpression answer(R"(^(.*)\n.*\n.*Position: (-?\d+),(-?\d+).*\n.*Geometry: (\d+)x(\d+))");
    const QRegularExpressionMatch match = answer.match(Xdotool("getactivewindow getwindowname getwindowgeometry"));
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    return {match.captured(1), QRect(number(2), number(3), number(4), number(5))};
}

QRect WaitForActive(const QString& what, const std::function<bool(const Window&)>& wanted)
{
    Window window;
    WaitUntil(what, [&] { return wanted(window = ActiveWindow()); });
    return window.place;
}

}  // namespace

void WaitUntil(const QString& what, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(Patience);
    while (!condition()) {
        if (deadline.hasExpired())
            Fail("waited in vain for " + what);
        // With events running, so that the program's requests for the clipboard are answered.
        if (QCoreApplication::instance())
            QTest::qWait(5);
        else
            QTest::qSleep(5);
    }
}

Child::Child()
{
    setProcessChannelMode(ForwardedErrorChannel);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Child::~Child()
{
    // Asked first, so that the X server takes its socket away; QProcess kills what is left.
    terminate();
    waitForFinished(5000);
}

void Child::Start(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    if (!waitForStarted())
        Fail("cannot start " + program + ": " + errorString());
}

int Child::WaitForExitCode()
{
    WaitUntil("the end of " + program(), [this] { return state() == NotRunning || waitForFinished(0); });
    if (exitStatus() == CrashExit)
        Fail(program() + " crashed");
    return exitCode();
}

Desktop::Desktop()
{
    // Nothing of the developer's own desktop is to reach the run.
    for (const char* name : {"QT_IM_MODULE", "XMODIFIERS", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER"})
        qunsetenv(name);
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        qputenv(name, QFile::encodeName(home_.path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Left unset, libdbus tries to launch a bus, and what it leaks there fails the sanitized program.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // -r: no auto-repeat, which would type a key twice when a busy machine is late to release it.
    server_.Start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset", "-r"});
    WaitUntil("the X server", [this] {
        server_.waitForReadyRead(0);
        return server_.canReadLine();
    });
    qputenv("DISPLAY", ":" + server_.readLine().trimmed());

    const QString ready = home_.filePath("ready");
    windowManager_.Start("openbox", {"--config-file", OPENBOX_CONFIG, "--startup", "touch '" + ready + "'"});
    WaitUntil("the window manager", [&] { return QFile::exists(ready); });
}

QRect WaitForWindow(const QString& title)
{
    return WaitForActive("the window " + title, [&](const Window& window) {
        return window.title == title && window.place.width() == FormWidth;
    });
}

QRect WaitForMessageBox()
{
    return WaitForActive("a message box", [](const Window& window) {
        return window.place.isValid() && window.place.width() != FormWidth;
    });
}

void Click(QPoint place, int times)
{
    const QString window = Xdotool("getactivewindow").trimmed();
    Xdotool(QString("mousemove --window %1 %2 %3").arg(window).arg(place.x()).arg(place.y()));
    Xdotool(QString("click --repeat %1 --delay 20 1").arg(times));
}

void Press(const QString& keys)
{
    for (const QString& key : keys.split(' '))
        Xdotool(QString("keydown %1 sleep 0.1 keyup %1").arg(key));
}

void KeyDown(const QString& key)
{
    Xdotool("keydown " + key);
}

void KeyUp(const QString& key)
{
    Xdotool("keyup " + key);
}

void Paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Press("ctrl+v");
}

void WaitForTextInBox(QPoint place, const QString& text)
{
    QGuiApplication::clipboard()->setText("nothing copied yet");
    Click(place);
    WaitUntil('"' + text + "\" in the box", [&] {
        Press("ctrl+a ctrl+c");
        return QGuiApplication::clipboard()->text() == text;
    });
}
