#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "window_test_support.h"
#include "windows/connect_handler.h"
#include "windows/failure_report.h"
#include "windows/form_registry.h"
#include "windows/form_window.h"
#include "windows/handler_guard.h"

namespace {

// A window whose Load counts its runs and can be told to fail.
class ProbeForm : public FormWindow {
public:
    static constexpr const char* FormName = "Probe";
    static inline int loads = 0;
    static inline bool failLoad = false;

    ProbeForm() : FormWindow(FormName, QStringLiteral("probe"))
    {
        box = new QLineEdit(QStringLiteral("layout"), this);
        box->setObjectName(QStringLiteral("Box"));
    }
    void Load() override
    {
        ++loads;
        if (failLoad)
            throw std::runtime_error("cannot open \"remin\": no such file");
    }
    QLineEdit* box;
};

class OtherForm : public FormWindow {
public:
    static constexpr const char* FormName = "Other";
    OtherForm() : FormWindow(FormName, QStringLiteral("other")) {}
};

// A box whose change handler fails on the text "bad", as a conversion would.
struct FailingBox {
    QLineEdit box;
    QStringList seen;
    FailingBox()
    {
        ConnectHandler(&box, &QLineEdit::textChanged, &box, [this] {
            seen << box.text();
            if (box.text() == QLatin1String("bad"))
                throw std::overflow_error("overflow");
        });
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
        ProbeForm::loads = 0;
        ProbeForm::failLoad = false;
    }
    void cleanup() { env.reset(); }

    void loadingALoadedFormDoesNothing()
    {
        ProbeForm& first = LoadForm<ProbeForm>();
        QVERIFY(!first.isVisible());
        QCOMPARE(ProbeForm::loads, 1);
        first.box->setText(QStringLiteral("typed"));
        ProbeForm* shown = OpenForm<ProbeForm>();
        QCOMPARE(shown, &first);
        QCOMPARE(ProbeForm::loads, 1);
        QCOMPARE(shown->box->text(), QStringLiteral("typed"));
        QVERIFY(shown->isVisible());
        QVERIFY(!shown->isModal());
        QVERIFY(!shown->parentWidget());
    }

    void closingDiscardsTheFormAndItsTexts()
    {
        QPointer<ProbeForm> first = OpenForm<ProbeForm>();
        first->box->setText(QStringLiteral("typed"));
        OpenForm<OtherForm>();
        first->close();
        QVERIFY(!LoadedForm<ProbeForm>());
        FlushDeletedWindows();
        QVERIFY(first.isNull());

        ProbeForm* again = OpenForm<ProbeForm>();
        QCOMPARE(ProbeForm::loads, 2);
        QCOMPARE(again->box->text(), QStringLiteral("layout"));
        QCOMPARE(env->endings, 0);
    }

    void programEndsOnlyWhenNoWindowIsLeft()
    {
        RunHandler([] {
            OpenForm<ProbeForm>();
            OpenForm<OtherForm>();
        });
        // A handler that closes the only window and opens the next one goes on.
        RunHandler([] {
            UnloadForm<ProbeForm>();
            UnloadForm<OtherForm>();
            OpenForm<ProbeForm>();
        });
        QCOMPARE(env->endings, 0);
        OpenForm<OtherForm>();
        LoadedForm<OtherForm>()->close();
        QCOMPARE(env->endings, 0);
        LoadedForm<ProbeForm>()->close();
        QCOMPARE(env->endings, 1);
    }

    void handlerThatLeavesNoWindowEndsTheProgramOnReturn()
    {
        RunHandler([] { OpenForm<ProbeForm>(); });
        RunHandler([this] {
            UnloadForm<ProbeForm>();
            QCOMPARE(env->endings, 0);
        });
        QCOMPARE(env->endings, 1);
    }

    void failingLoadIsReportedAndTheFormStillShows()
    {
        ProbeForm::failLoad = true;
        bool after = false;
        RunHandler([&] {
            OpenForm<ProbeForm>();
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(env->failures.size(), 1);
        QVERIFY(env->failures.front().contains(QLatin1String("remin")));
        ProbeForm* form = LoadedForm<ProbeForm>();
        QVERIFY(form && form->isVisible());
        QCOMPARE(env->endings, 0);
    }

    void changeFailureReachesTheCodeThatSetTheText()
    {
        RunHandler([] { OpenForm<ProbeForm>(); });
        FailingBox failing;
        QStringList steps;
        RunHandler([&] {
            for (const char* text : {"1", "bad", "3"}) {
                SetTextRethrowingFailure(&failing.box, QString::fromLatin1(text));
                steps << QString::fromLatin1(text);
            }
        });
        QCOMPARE(steps, QStringList{"1"});
        QCOMPARE(failing.seen, (QStringList{"1", "bad"}));
        QCOMPARE(failing.box.text(), QStringLiteral("bad"));
        QCOMPARE(env->failures.size(), 1);
        QVERIFY(env->failures.front().contains(QLatin1String("overflow")));
    }

    void changeFailureOutsideAHandlerIsThrownToTheCaller()
    {
        FailingBox failing;
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, SetTextRethrowingFailure(&failing.box, QStringLiteral("bad")));
        QCOMPARE(env->failures, QStringList());
        SetTextRethrowingFailure(&failing.box, QStringLiteral("fine"));
        QCOMPARE(failing.box.text(), QStringLiteral("fine"));
    }

    void changeFailureByTypingIsReportedAtOnce()
    {
        RunHandler([] { OpenForm<ProbeForm>(); });
        FailingBox failing;
        QTest::keyClicks(&failing.box, QStringLiteral("bad"));
        QCOMPARE(env->failures.size(), 1);
        QCOMPARE(failing.box.text(), QStringLiteral("bad"));
        QTest::keyClick(&failing.box, Qt::Key_Backspace);
        QCOMPARE(env->failures.size(), 1);
    }

    void nestedFailureNobodyThrewOnIsStillReported()
    {
        RunHandler([] { OpenForm<ProbeForm>(); });
        FailingBox failing;
        bool finished = false;
        RunHandler([&] {
            failing.box.setText(QStringLiteral("bad"));
            finished = true;
        });
        QVERIFY(finished);
        QCOMPARE(env->failures.size(), 1);
    }

    void failureMessagesNameTheFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("overflow") << 0 << "溢出：overflow";
        QTest::newRow("division by zero") << 1 << "除数为零：division by zero";
        QTest::newRow("file") << 2 << "出错：cannot open \"WUKUN_X\" for reading";
    }

    void failureMessagesNameTheFailure()
    {
        QFETCH(int, kind);
        QFETCH(QString, named);
        std::exception_ptr failure;
        if (kind == 0)
            failure = std::make_exception_ptr(std::overflow_error("overflow"));
        else if (kind == 1)
            failure = std::make_exception_ptr(std::domain_error("division by zero"));
        else
            failure = std::make_exception_ptr(std::runtime_error("cannot open \"WUKUN_X\" for reading"));
        QCOMPARE(FailureMessage(failure), named);
    }

    void theRealMessageBoxShowsTheFailure()
    {
        SetFailureReporter({});
        RunHandler([] { OpenForm<ProbeForm>(); });
        FailingBox failing;
        QString shownText;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownText = box->text();
                box->accept();
            }
        });
        closer.start();
        // Should the box never be found, the watchdog closes whatever is modal, so nothing hangs.
        QTimer::singleShot(10000, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        QTest::keyClicks(&failing.box, QStringLiteral("bad"));
        closer.stop();
        QCOMPARE(shownText, QStringLiteral("溢出：overflow"));
        QVERIFY(LoadedForm<ProbeForm>());
        QCOMPARE(env->endings, 0);
    }
};

QTEST_MAIN(FormLifetimeTest)
#include "form_lifetime_test.moc"
