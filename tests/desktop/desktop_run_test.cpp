// The built program as a new user meets it: on an X server with a window manager, by keys and clicks.
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <memory>

#include "tests/desktop/desktop.h"

namespace {

namespace Start {
// WaitForWindow compares the whole title, so the run of blanks inside it counts.
const QString Title = "澄衡   热敏电阻";
// These are fixed pixel positions, so moving a control in the program means changing its point
// here.
constexpr QPoint NewDatabase(676, 296), FirstModel(560, 359);
}  // namespace Start

namespace Entry {
const QString Title = "热敏电阻       澄衡";
constexpr QPoint Maker(250, 92), Model(240, 308), Done(276, 528);
}  // namespace Entry

namespace Calculator {
const QString Title = "热敏电阻 A/D 计算";
constexpr QPoint Temperature(652, 182), Code(456, 487), StepOn(680, 360), Details(680, 456), Exit(64, 524);
}  // namespace Calculator

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one. A test is
// a chain of steps that share one folder, and each step relies on the window, focus and files left
// by the one before.
class DesktopRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Declared after the folder and so destroyed before it: the process ends before its working
    // directory is removed.
    std::unique_ptr<Child> program;

    // The first step that fails ends the run, with its name and a picture of the screen.
    void step(const char* name, const std::function<void()>& actions)
    {
        // A failing QVERIFY or QCOMPARE returns only from its own lambda, so the test function
        // goes on to the next step, which has to stop here.
        if (QTest::currentTestFailed())
            return;
        try {
            actions();
        } catch (const std::exception& failure) {
            // Turns what the desktop helpers throw into a test failure, so that the picture below
            // is taken for both kinds.
            QTest::qFail(failure.what(), __FILE__, __LINE__);
        }
        if (QTest::currentTestFailed()) {
            // Taken at once, because cleanup will end the program and its windows. The name comes
            // from the test function, so each test keeps one picture.
            const QString picture = QString(SCREENSHOT_DIR "/%1.png").arg(QTest::currentTestFunction());
            QGuiApplication::primaryScreen()->grabWindow(0).save(picture);
            qWarning("failed in the step \"%s\"; the screen is kept in %s", name, qPrintable(picture));
        }
    }

    void startProgram()
    {
        program = std::make_unique<Child>();
        program->setWorkingDirectory(folder->path());
        program->Start(PROGRAM);
        WaitForWindow(Start::Title);
    }

    void exitProgram()
    {
        Click(Calculator::Exit);
        // On a mismatch this leaves only exitProgram; the caller's next lines still run.
        QCOMPARE(program->WaitForExitCode(), 0);
    }

    void waitForFile(const QString& name, const QByteArray& bytes)
    {
        // The program may write after the key press has returned, so a missing or incomplete file
        // just means another try.
        WaitUntil("the bytes of " + name, [&] {
            QFile file(folder->filePath(name));
            return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        });
    }

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { program.reset(); }

    void newUserEntersAThermistorAndComesBackToIt()
    {
        const QByteArray record = "\"\xBC\xD7\xB3\xA7\",\"\",\"\",\"\",\"\",\"10k\",\"mf52\"\r\n";
        const QByteArray table = "\"25\",\"10\"\r\n\"26\",\"9.6\"\r\n\"27\",\"9.2\"\r\n";

        step("the start window shows", [&] { startProgram(); });
        step("新建数据库", [&] {
            Click(Start::NewDatabase);
            WaitForWindow(Entry::Title);
        });
        step("a record with a double quote is refused", [&] {
            // Five Returns lead from the first field to the sixth, which takes 10k, and one more
            // to the seventh, which takes mf52.
            Press("a quotedbl b Return Return Return Return Return 1 0 k Return m f 5 2 Return");
            WaitForMessageBox();
            // Checked once the message box is up, when the program has already decided on the
            // record.
            QVERIFY(!QFile::exists(folder->filePath("remin")));
        });
        step("Enter closes the message box, and its release lands in the model box", [&] {
            // Press would release the key by itself; here the release must wait until the entry
            // window is active again.
            KeyDown("Return");
            WaitForWindow(Entry::Title);
            KeyUp("Return");
            WaitForTextInBox(Entry::Maker, "a\"b");
        });
        step("the record is mended and stored", [&] {
            // The step before left the whole text of this box selected, so pasting replaces it.
            Paste("甲厂");
            Click(Entry::Model);
            Press("Return");
            waitForFile("remin", record);
        });
        step("three rows are stored", [&] {
            // Only the first temperature is typed; the program is expected to fill in 26 and 27
            // itself.
            Press("2 5 Return 1 0 Return 9 period 6 Return 9 period 2 Return");
            waitForFile("WUKUN_mf52", table);
        });
        step("输入完毕 opens the calculator on row 1", [&] {
            Click(Entry::Done);
            WaitForWindow(Calculator::Title);
            WaitForTextInBox(Calculator::Code, " 169");
        });
        step("上一记录 shows row 2", [&] {
            Click(Calculator::StepOn);
            WaitForTextInBox(Calculator::Temperature, "26");
            WaitForTextInBox(Calculator::Code, " 167");
        });
        step("详细资料 shows the record", [&] {
            Click(Calculator::Details);
            WaitForWindow(Entry::Title);
            WaitForTextInBox(Entry::Maker, "甲厂");
        });
        step("输入完毕 brings the calculator back", [&] {
            Click(Entry::Done);
            WaitForWindow(Calculator::Title);
        });
        step("退出 ends the process", [&] { exitProgram(); });
        step("a second start lists the model, and a double-click opens its table", [&] {
            startProgram();
            Click(Start::FirstModel, 2);
            WaitForWindow(Calculator::Title);
            WaitForTextInBox(Calculator::Temperature, "25");
            WaitForTextInBox(Calculator::Code, " 169");
        });
        step("the second run ends and has changed no file", [&] {
            // Ends the program first, so that anything it writes while closing is part of the
            // comparison.
            exitProgram();
            waitForFile("remin", record);
            waitForFile("WUKUN_mf52", table);
        });
    }

    void failureOfAWindowJustOpenedStandsOverThatWindow()
    {
        step("输入完毕 with no row entered", [&] {
            startProgram();
            Click(Start::NewDatabase);
            WaitForWindow(Entry::Title);
            Click(Entry::Done);
            // The place has to be read now, since Return closes the box.
            const QRect message = WaitForMessageBox();
            Press("Return");
            QVERIFY(WaitForWindow(Calculator::Title).contains(message));
            exitProgram();
        });
    }
};

int main(int argc, char* argv[])
try {
    // Must come before the application object, which reads the display and platform variables set
    // here. Destruction runs the other way round, so the application is gone before its X server.
    const Desktop desktop;
    const QGuiApplication application(argc, argv);
    DesktopRunTest test;
    // Returns the number of failed tests, so the exit code is zero only if all passed.
    return QTest::qExec(&test, argc, argv);
} catch (const std::exception& failure) {
    qCritical("no desktop to run the program on: %s", failure.what());
    return 1;
}

#include "desktop_run_test.moc"
