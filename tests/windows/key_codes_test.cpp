/*
 * Checks the translation of a key release into the key code that the windows work with. Each data
 * row describes one event as a certain platform would deliver it, and the test builds that event
 * and compares the code. Enter gives 13, the digits of the main row give 48 to 57, and the other
 * keys tried give 0. The platform is passed in as text, so X11 and Wayland events can be checked
 * on any system.
 */
#include <QKeyEvent>
#include <QTest>

#include "windows/toolkit/key_events.h"

// Qt Test stores column values as metatypes, so Qt::Key has to be known as one.
Q_DECLARE_METATYPE(Qt::Key)

// The events as each platform delivers them: the offscreen and other platforms without native
// codes give only key(); X11 and Wayland give their keycode.
class KeyCodesTest : public QObject {
    Q_OBJECT

private slots:
    void keyCodes_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("virtualKey");
        QTest::addColumn<int>("code");

        // clang-format off
        const Qt::KeyboardModifiers none;
        QTest::newRow("Return") << "offscreen" << Qt::Key_Return << none << 0u << 0u << 13;
        // A single modifier is wrapped because the stored value must have exactly the column's
        // type. Combined modifiers, as in the next row, already have it.
        QTest::newRow("keypad Enter") << "offscreen" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0u << 0u << 13;
        QTest::newRow("Ctrl+Shift+Alt+Return") << "offscreen" << Qt::Key_Return
                                              << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << 0u << 0u << 13;
        QTest::newRow("digit 0") << "offscreen" << Qt::Key_0 << none << 0u << 0u << 48;
        QTest::newRow("digit 9") << "offscreen" << Qt::Key_9 << none << 0u << 0u << 57;
        // Without a native code, the keypad modifier is all that sets this 5 apart from the 5 of
        // the digit row.
        QTest::newRow("keypad digit") << "offscreen" << Qt::Key_5 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0u << 0u << 0;
        QTest::newRow("Backspace") << "offscreen" << Qt::Key_Backspace << none << 0u << 0u << 0;
        QTest::newRow("Shift alone") << "offscreen" << Qt::Key_Shift << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0u << 0u << 0;
        QTest::newRow("Tab") << "offscreen" << Qt::Key_Tab << none << 0u << 0u << 0;
        QTest::newRow("letter") << "offscreen" << Qt::Key_A << none << 0u << 0u << 0;
        QTest::newRow("minus") << "offscreen" << Qt::Key_Minus << none << 0u << 0u << 0;

        // The position of the key counts, not the character. Keycodes 10 to 18 are the digits 1 to
        // 9, so 10 gives 49 whatever Shift makes of it.
        QTest::newRow("X11: Shift+1 gives the exclamation mark") << "xcb" << Qt::Key_Exclam
                                                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 10u << 0x21u << 49;
        // The 0 follows the 9 on the keyboard, so keycode 19 stands for 0 and gives 48, not 58.
        QTest::newRow("X11: 0 is the last of the digit row") << "xcb" << Qt::Key_0 << none << 19u << 0x30u << 48;
        QTest::newRow("X11: keypad 7") << "xcb" << Qt::Key_7 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 79u << 0xffb7u << 0;
        QTest::newRow("X11: Enter") << "xcb" << Qt::Key_Return << none << 36u << 0xff0du << 13;
        // Keycode 24 lies shortly after the digit row's last code, 19, and must not be taken for a
        // digit.
        QTest::newRow("X11: letter q beside the digit row") << "xcb" << Qt::Key_Q << none << 24u << 0x71u << 0;
        QTest::newRow("Wayland: Shift+5") << "wayland" << Qt::Key_Percent << Qt::KeyboardModifiers(Qt::ShiftModifier) << 14u << 0x25u << 53;
        // clang-format on
    }

    void keyCodes()
    {
        QFETCH(QString, platform);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, virtualKey);
        QFETCH(int, code);
        const QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, virtualKey, 0);
        QCOMPARE(int(KeyCodeOf(release, platform)), code);
    }
};

QTEST_MAIN(KeyCodesTest)
#include "key_codes_test.moc"
