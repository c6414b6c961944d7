/*
 * Checks what a held Enter key does in the entry window, Form2, and in the message boxes it opens.
 * EnterKey turns a script into a queue of events and sends them one by one, first as a native X
 * event to the application's filters and then as a Qt key event to the window in front. Each step
 * queues the next through the event loop, so the script also runs on inside a modal message box.
 * The test then compares the focus, the lines stored in the files and the messages seen.
 */
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <array>
#include <cstring>

#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/entry/form2.h"

namespace {

// The same code goes into the native event and the Qt one, so that the two can be matched.
constexpr quint8 ScanCode = 36;

void SendFromXServer(QEvent::Type type, quint32 time)
{
    // The head of an X11 key event: byte 0 is the type, 2 for a press and 3 for a release, byte 1
    // is the key code, and the server's time stands in bytes 4 to 7. The rest stays zero.
    std::array<quint8, 32> bytes{quint8(type == QEvent::KeyPress ? 2 : 3), ScanCode};
    std::memcpy(&bytes[4], &time, sizeof time);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", bytes.data(), &result);
}

// Works the Enter key as X11 reports it, by a script of these steps:
//   down, up   the key is pressed, or let go
//   repeat     an auto-repeat that Qt marked as one
//   unmarked   an auto-repeat that it did not: a plain release and press of one timestamp
//   swapped    a marked one whose press overtook its release on the way through an input method
//   taken      a press that an input method keeps for itself
class EnterKey : public QObject {
public:
    EnterKey(QWidget* form, bool throughFcitx) : form_(form), throughFcitx_(throughFcitx) {}

    void Play(const QString& script)
    {
        // One millisecond from step to step: no separate strokes are quicker.
        static quint32 time = 0;
        // The time advances once per step, so the release and the press of one repeat share a
        // timestamp. It is static and goes on rising from one data row to the next.
        for (const QString& step : script.split(' ')) {
            ++time;
            const bool marked = step == "repeat" || step == "swapped";
            Event release{QEvent::KeyRelease, QEvent::KeyRelease, marked, time};
            // The server reports a taken press like any other, but no Qt event follows it.
            Event press{QEvent::KeyPress, step == "taken" ? QEvent::None : QEvent::KeyPress, marked, time};
            // Swaps only what Qt receives. The server still sends release then press, while the
            // window gets press then release.
            if (step == "swapped")
                std::swap(release.delivered, press.delivered);
            // "down repeat up" becomes press, release, press, release: a repeat is the one kind of
            // step here, in its several forms, that adds two events. A taken press adds one.
            if (step != "down" && step != "taken")
                events_.append(release);
            if (step != "up")
                events_.append(press);
        }
        SendNext();
        // Runs the event loop until the queue is used up, as SendNext returns after a single
        // event.
        QTRY_VERIFY(done_);
    }

    int messagesSeen = 0;
    bool messageLeftOpen = false;

private:
    struct Event {
        QEvent::Type fromServer;
        QEvent::Type delivered;
        bool marked;
        quint32 time;
    };

    void SendNext()
    {
        QWidget* message = QApplication::activeModalWidget();
        // Counts a box once, however many events it receives. lastMessage_ is a QPointer and turns
        // null when its box is destroyed, so a later box at the same address still counts as new.
        if (message && message != lastMessage_)
            ++messagesSeen;
        lastMessage_ = message;
        if (events_.isEmpty()) {
            // Runs after the last event. A box still open is recorded and closed, which also lets
            // the handler waiting in its modal loop return.
            messageLeftOpen = message && message->close();
            done_ = true;
            return;
        }

        QWidget* front = message ? message : form_;
        front->activateWindow();
        QVERIFY(WaitShownAndActive(front));
        // Queued first, so that the script goes on inside a message box that this event opens.
        QMetaObject::invokeMethod(this, &EnterKey::SendNext, Qt::QueuedConnection);

        // Taken off the list before sending, because sending may open a message box whose loop
        // calls SendNext again before this call returns.
        const Event next = events_.takeFirst();
        SendFromXServer(next.fromServer, next.time);
        if (next.delivered == QEvent::None)
            return;
        QKeyEvent event(next.delivered, Qt::Key_Return, Qt::NoModifier, ScanCode, 0, 0, "\r", next.marked);
        // Zero is what Qt reports for an event without a time. The native event sent just before
        // still carries the real one.
        event.setTimestamp(throughFcitx_ ? 0 : next.time);
        QCoreApplication::sendEvent(front->windowHandle(), &event);
    }

    QWidget* form_;
    bool throughFcitx_;
    QList<Event> events_;
    QPointer<QWidget> lastMessage_;
    bool done_ = false;
};

}  // namespace

class EnterHoldTest : public QObject {
    Q_OBJECT

private slots:
    // Global data: each row of the test below runs once with timestamps and once without.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("throughFcitx");
        QTest::newRow("with timestamps") << false;
        QTest::newRow("through fcitx, which drops them") << true;
    }
    void initTestCase() { PrepareWindowTests(); }

    void holdActsOnlyWhereItBegan_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("messageLeftOpen");

        // clang-format off
        const QString hold = "down repeat unmarked repeat unmarked unmarked repeat up";
        QTest::newRow("maker: one move") << "Text1" << false << hold << "Text2" << 0 << 0 << false;
        QTest::newRow("nominal resistance: no record") << "Text6" << false << hold << "Text7" << 0 << 0 << false;
        QTest::newRow("model: one record") << "Text7" << false << hold << "Text8" << 1 << 0 << false;
        QTest::newRow("temperature: no row") << "Text8" << false << hold << "Text9" << 0 << 0 << false;
        // All seven presses of the hold count here, because the focus stays in Text9: one row for
        // the first press and six for the repeats.
        QTest::newRow("resistance: a row for each repeat") << "Text9" << false << hold << "Text9" << 0 << 7 << false;
        QTest::newRow("resistance: repeats out of order") << "Text9" << false << "down swapped repeat repeat up" << "Text9" << 0 << 4 << false;
        QTest::newRow("a stroke after a hold counts") << "Text8" << false << hold + " down up" << "Text9" << 0 << 1 << false;
        // Four strokes walk on through the boxes: the first stores the record and moves to Text8,
        // the second moves to Text9, and the last two store a row each.
        QTest::newRow("quick strokes each count") << "Text7" << false << "down up down up down up down up" << "Text9" << 1 << 2 << false;
        QTest::newRow("model: input method took the press") << "Text7" << false << "taken unmarked repeat up" << "Text7" << 0 << 0 << false;
        QTest::newRow("resistance: input method took the second press") << "Text9" << false << "down up taken unmarked repeat up" << "Text9" << 0 << 1 << false;
        QTest::newRow("model: the hold leaves its message open") << "Text7" << true << hold << "Text7" << 0 << 0 << true;
        QTest::newRow("resistance: the hold leaves its message open") << "Text9" << true << hold << "Text9" << 0 << 0 << true;
        // The first stroke opens the message. The hold then starts inside it and closes it, and
        // its remaining repeats must not act on the box beneath, or a second message would be
        // counted.
        QTest::newRow("model: hold begun in the message") << "Text7" << true << "down up " + hold << "Text7" << 0 << 0 << false;
        QTest::newRow("resistance: hold begun in the message") << "Text9" << true << "down up " + hold << "Text9" << 0 << 0 << false;
        // clang-format on
    }

    void holdActsOnlyWhereItBegan()
    {
        QFETCH_GLOBAL(bool, throughFcitx);
        QFETCH(QString, box);
        QFETCH(bool, refused);
        QFETCH(QString, script);

        WindowTestEnvironment env;
        env.showMessageBoxes = true;
        Form2* form = OpenByHandler<Form2>();
        QVERIFY(form);
        Box(form, "Text8")->setText("20");
        // A lone quotation mark is the text that the window refuses with a message.
        if (refused)
            Box(form, box)->setText("\"");
        QTest::mouseClick(Box(form, box), Qt::LeftButton);

        EnterKey enter(form, throughFcitx);
        enter.Play(script);

        QTEST(form->focusWidget()->objectName(), "focus");
        QTEST(int(FileBytes("remin").count('\n')), "records");
        // The table's file name ends in the model. Text7 is left empty in the rows that store
        // something, so the bare prefix is the whole name. Stored lines end in a line feed, so
        // counting those counts rows.
        QTEST(int(FileBytes("WUKUN_").count('\n')), "rows");
        QCOMPARE(enter.messagesSeen, refused ? 1 : 0);
        QTEST(enter.messageLeftOpen, "messageLeftOpen");
        QCOMPARE(env.failures, QStringList());
    }
};

QTEST_MAIN(EnterHoldTest)
#include "enter_hold_test.moc"
