/*
 * Checks how the program object loads, shows, closes and counts its windows, and how a failure
 * travels from a handler to the user or to the calling code. Small probe windows and a text box
 * that fails on demand stand in for real forms. Work passed to RunHandler has its failure reported
 * when it ends, and the program ends if no window is left by then. RunRethrowingFailure instead
 * hands a change handler's failure back to the code that set the text. The environment collects
 * reports and endings, so the tests can count them.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "calc/overflow.h"
#include "store/failures.h"
#include "tests/windows/support/environment.h"
#include "windows/failure_report.h"
#include "windows/toolkit/form_window.h"
#include "windows/toolkit/program.h"
#include "windows/toolkit/text_box.h"

namespace {

// A window whose Load counts its runs and can be told to fail.
class ProbeForm : public FormWindow {
public:
    // Static, so the count outlives a discarded window and shows whether a second one was built.
    // It also carries over between tests, which is why init resets it.
    static inline int loads = 0;
    static inline bool failLoad = false;

    ProbeForm() : FormWindow(QStringLiteral("probe"))
    {
        // The window owns the box as its parent. The text "layout" marks a freshly built window,
        // in contrast to the "typed" that tests put in.
        box = new QLineEdit(QStringLiteral("layout"), this);
        box->setObjectName(QStringLiteral("Box"));
    }
    void Load() override
    {
        // Counted before the throw, so a failing Load is counted too.
        ++loads;
        if (failLoad)
            throw FileMissing("remin");
    }
    // Offscreen there is no stack of windows to look at.
    bool event(QEvent* event) override
    {
        // Accumulates with |=, because later events of other types must not wipe out the one that
        // reported the raise.
        raised |= event->type() == QEvent::ZOrderChange;
        return FormWindow::event(event);
    }
    QLineEdit* box;
    bool raised = false;
};

class OtherForm : public FormWindow {
public:
    OtherForm() : FormWindow(QStringLiteral("other")) {}
};

// A box whose change handler fails on the text "bad", as a conversion would.
struct FailingBox {
    TextBox box;
    // Every text the handler was called with, including the one it failed on.
    QStringList seen;
    FailingBox()
    {
        // The lambda holds this, so a FailingBox has to stay where it was built. The text is noted
        // before the throw, so "bad" appears in seen as well.
        ConnectHandler(&box, &QLineEdit::textChanged, &box, [this] {
            seen << box.text();
            if (box.text() == QLatin1String("bad"))
                throw Overflow(Overflow::Cause::NumberTooLarge);
        });
    }
    void setRethrowing(const QString& text)
    {
        // Wraps only the one text change, so the failure of its handler surfaces here as an
        // exception and stops the caller.
        TheProgram().RunRethrowingFailure([&] { box.SetText(text); });
    }
};

}  // namespace

class FormLifetimeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        env = std::make_unique<WindowTestEnvironment>();
        // Both switches are static and would otherwise leak from one test into the next.
        ProbeForm::loads = 0;
        ProbeForm::failLoad = false;
    }
    void cleanup() { env.reset(); }

    void loadingALoadedFormDoesNothing()
    {
        ProbeForm& first = TheProgram().LoadForm<ProbeForm>();
        // LoadForm runs Load but leaves the window hidden. OpenForm then shows that same window
        // without a second Load, so typed text survives.
        QVERIFY(!first.isVisible());
        QCOMPARE(ProbeForm::loads, 1);
        first.box->setText(QStringLiteral("typed"));
        ProbeForm* shown = TheProgram().OpenForm<ProbeForm>();
        QCOMPARE(shown, &first);
        QCOMPARE(ProbeForm::loads, 1);
        QCOMPARE(shown->box->text(), QStringLiteral("typed"));
        QVERIFY(shown->isVisible());
        QVERIFY(!shown->isModal());
        QVERIFY(!shown->parentWidget());
    }

    void showingAShownFormBringsItToTheFront()
    {
        ProbeForm* behind = TheProgram().OpenForm<ProbeForm>();
        // The other window must really be active first, or the probe would not be behind anything.
        QVERIFY(WaitShownAndActive(TheProgram().OpenForm<OtherForm>()));
        // Cleared because the first opening may already have raised the window. Only the second
        // one is to be measured.
        behind->raised = false;
        TheProgram().OpenForm<ProbeForm>();
        QVERIFY(WaitShownAndActive(behind));
        QVERIFY(behind->raised);
    }

    void showingAMinimisedFormRestoresIt()
    {
        ProbeForm* form = TheProgram().OpenForm<ProbeForm>();
        for (const Qt::WindowState before : {Qt::WindowNoState, Qt::WindowMaximized}) {
            // Adds the minimised bit to the earlier state. OpenForm must clear just that bit, so a
            // window that was maximised comes back maximised and not at normal size.
            form->setWindowState(before | Qt::WindowMinimized);
            TheProgram().OpenForm<ProbeForm>();
            QCOMPARE(form->windowState(), before);
        }
    }

    void closingDiscardsTheFormAndItsTexts()
    {
        QPointer<ProbeForm> first = TheProgram().OpenForm<ProbeForm>();
        first->box->setText(QStringLiteral("typed"));
        // Keeps a second window open, so that closing the first does not end the program.
        TheProgram().OpenForm<OtherForm>();
        first->close();
        QVERIFY(!TheProgram().LoadedForm<ProbeForm>());
        // The window is out of the program's books at once, but the object itself is deleted
        // later. After the flush the QPointer has turned null, which proves the deletion.
        FlushDeletedWindows();
        QVERIFY(first.isNull());

        ProbeForm* again = TheProgram().OpenForm<ProbeForm>();
        QCOMPARE(ProbeForm::loads, 2);
        QCOMPARE(again->box->text(), QStringLiteral("layout"));
        QCOMPARE(env->endings, 0);
    }

    void programEndsOnlyWhenNoWindowIsLeft()
    {
        // Opens both windows in one handler, so the next one can close them together.
        TheProgram().RunHandler([] {
            TheProgram().OpenForm<ProbeForm>();
            TheProgram().OpenForm<OtherForm>();
        });
        // A handler that closes the only window and opens the next one goes on.
        TheProgram().RunHandler([] {
            TheProgram().UnloadForm(TheProgram().LoadedForm<ProbeForm>());
            TheProgram().UnloadForm(TheProgram().LoadedForm<OtherForm>());
            TheProgram().OpenForm<ProbeForm>();
        });
        QCOMPARE(env->endings, 0);
        // With two windows open again, closing one leaves the count of endings at 0, and closing
        // the last raises it to 1.
        TheProgram().OpenForm<OtherForm>();
        TheProgram().LoadedForm<OtherForm>()->close();
        QCOMPARE(env->endings, 0);
        TheProgram().LoadedForm<ProbeForm>()->close();
        QCOMPARE(env->endings, 1);
    }

    void handlerThatLeavesNoWindowEndsTheProgramOnReturn()
    {
        OpenByHandler<ProbeForm>();
        // The check inside the handler shows that unloading the last window does not end the
        // program yet. The decision falls when the handler returns.
        TheProgram().RunHandler([this] {
            TheProgram().UnloadForm(TheProgram().LoadedForm<ProbeForm>());
            QCOMPARE(env->endings, 0);
        });
        QCOMPARE(env->endings, 1);
    }

    void failingLoadIsReportedAndTheFormStillShows()
    {
        ProbeForm::failLoad = true;
        bool after = false;
        // The exception from Load leaves OpenForm, so the line after it is skipped. The window is
        // nevertheless kept and shown, and the failure is reported once.
        TheProgram().RunHandler([&] {
            TheProgram().OpenForm<ProbeForm>();
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(env->failures.size(), 1);
        QVERIFY(env->failures.front().contains(QLatin1String("remin")));
        ProbeForm* form = TheProgram().LoadedForm<ProbeForm>();
        QVERIFY(form && form->isVisible());
        QCOMPARE(env->endings, 0);
    }

    void changeFailureReachesTheCodeThatSetTheText()
    {
        OpenByHandler<ProbeForm>();
        FailingBox failing;
        QStringList steps;
        TheProgram().RunHandler([&] {
            // "1" passes, "bad" throws out of the loop and "3" is never set. So steps holds one
            // text while seen holds two, and the box keeps "bad".
            for (const char* text : {"1", "bad", "3"}) {
                failing.setRethrowing(QString::fromLatin1(text));
                steps << QString::fromLatin1(text);
            }
        });
        QCOMPARE(steps, QStringList{"1"});
        QCOMPARE(failing.seen, (QStringList{"1", "bad"}));
        QCOMPARE(failing.box.text(), QStringLiteral("bad"));
        QCOMPARE(env->failures.size(), 1);
        QVERIFY(env->failures.front().contains("溢出"));
    }

    void changeFailureOutsideAHandlerIsThrownToTheCaller()
    {
        FailingBox failing;
        // With no handler running there is nobody to report to, so the exception reaches the
        // caller and nothing is recorded. The next change must work normally, which shows that no
        // failure is left pending.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, failing.setRethrowing(QStringLiteral("bad")));
        QCOMPARE(env->failures, QStringList());
        failing.setRethrowing(QStringLiteral("fine"));
        QCOMPARE(failing.box.text(), QStringLiteral("fine"));
    }

    void changeFailureByTypingIsReportedAtOnce()
    {
        OpenByHandler<ProbeForm>();
        FailingBox failing;
        // Typing calls the handler for "b", "ba" and "bad", and only the third fails. Backspace
        // leads back to "ba", so the number of reports stays at 1.
        QTest::keyClicks(&failing.box, QStringLiteral("bad"));
        QCOMPARE(env->failures.size(), 1);
        QCOMPARE(failing.box.text(), QStringLiteral("bad"));
        QTest::keyClick(&failing.box, Qt::Key_Backspace);
        QCOMPARE(env->failures.size(), 1);
    }

    void nestedFailureNobodyThrewOnIsStillReported()
    {
        OpenByHandler<ProbeForm>();
        FailingBox failing;
        bool finished = false;
        TheProgram().RunHandler([&] {
            // Uses the plain setText, which does not pass the failure on. The outer handler
            // therefore runs to its end, yet the failure is still reported once.
            failing.box.setText(QStringLiteral("bad"));
            finished = true;
        });
        QVERIFY(finished);
        QCOMPARE(env->failures.size(), 1);
    }

    // Those that no window test can bring about; the others are checked where they arise.
    void failureMessagesNameTheFailure()
    {
        // The "%1" in the first file name must come out unchanged, though it looks like a
        // placeholder of QString::arg. An error without its own wording shows its system number,
        // which for ESTALE is 116 on Linux, and the text of a logic_error is kept from the user.
        const std::pair<std::exception_ptr, QString> messages[] = {
            {std::make_exception_ptr(FileError("WUKUN_%1", FileStep::OpenForAppending, EACCES)),
             "无法写入文件“WUKUN_%1”：没有权限。"},
            {std::make_exception_ptr(FileError("remin", FileStep::Read, ESTALE)),
             "无法读取文件“remin”：系统错误 116。"},
            {std::make_exception_ptr(AppendCutShort("remin", 5, 22, false)),
             "无法写入文件“remin”：磁盘已满或文件已达到大小上限，请手工删去文件末尾不完整的一行。"},
            {std::make_exception_ptr(std::logic_error("for developers")), "发生意外错误，操作没有完成。"},
        };
        for (const auto& [failure, message] : messages)
            QCOMPARE(FailureMessage(failure), message);
    }

    void theRealMessageBoxShowsTheFailureOverTheWindowInUse()
    {
        env->showMessageBoxes = true;
        ProbeForm* inUse = TheProgram().OpenForm<ProbeForm>();
        QVERIFY(WaitShownAndActive(TheProgram().OpenForm<OtherForm>()));
        // The probe was opened first and is activated again, so the box must choose the active
        // window as its parent and not the one opened last.
        inUse->activateWindow();
        QVERIFY(WaitShownAndActive(inUse));

        bool shown = false;
        // Queued before the failure occurs, because the message box blocks RunHandler. The box's
        // own event loop then runs this code.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Closes the box before the comparisons. A failed comparison returns from the lambda,
            // and a box still open would block the test.
            box->accept();
            shown = true;
            QCOMPARE(box->text(), "找不到文件“WUKUN_<b>X”：这个型号还没有输入分度表。");
            // Plain text makes the "<b>" in the file name appear as typed and not as markup.
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->parentWidget(), inUse);
            QVERIFY(box->button(QMessageBox::Ok)->text().startsWith("确定"));
        });
        TheProgram().RunHandler([] { throw FileMissing("WUKUN_<b>X"); });
        QVERIFY(shown);
        QVERIFY(TheProgram().LoadedForm<ProbeForm>());
        QCOMPARE(env->endings, 0);
    }
};

QTEST_MAIN(FormLifetimeTest)
#include "form_lifetime_test.moc"
