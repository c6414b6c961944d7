/*
 * Drives the entry window with simulated key presses and mouse clicks and checks what follows: box
 * texts, focus, the state in Module1 and the exact bytes of the files written. Before each test or
 * data row, init starts the program afresh and clicks through to the entry window; cleanup then
 * drops the environment. The helpers typeInto and enterIn act on the window that init stored.
 * Messages to the user and endings of the program are collected in the environment, so a test can
 * count them and carry on. Checks of the calculator window at the end show where entry leads.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "tests/windows/support/keyboard.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/pictures.h"
#include "windows/start/form3.h"
#include "windows/toolkit/picture_box.h"
#include "windows/toolkit/program.h"

namespace {

// Position matters: the tests pair this list by index with lists of nine texts. Index 6 is Text7
// (model), 7 is Text8 (temperature) and 8 is Text9 (resistance).
const QStringList Boxes{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};

// One key stroke of a script. The modifiers are kept apart from the key because the temperature
// box treats the same digit key differently with Shift or from the keypad.
struct ScriptKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// "2 5 BS" and the like: the keys of a test row, by short names.
QList<ScriptKey> ParseKeys(const QString& script)
{
    QList<ScriptKey> keys;
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Qt numbers its digit keys consecutively, so "5" becomes Qt::Key_0 + 5, which is
        // Qt::Key_5.
        if (token.size() == 1 && token.at(0).isDigit())
            keys.append({Qt::Key(Qt::Key_0 + token.at(0).digitValue()), Qt::NoModifier});
        else if (token.startsWith(QLatin1String("KP")) && token.size() == 3)
            keys.append({Qt::Key(Qt::Key_0 + token.at(2).digitValue()), Qt::KeypadModifier});
        else if (token == QLatin1String("Shift+1"))
            keys.append({Qt::Key_1, Qt::ShiftModifier});
        else if (token == QLatin1String("KPEnter"))
            keys.append({Qt::Key_Enter, Qt::KeypadModifier});
        else {
            static const QMap<QString, Qt::Key> named{
                {"BS", Qt::Key_Backspace},  {"Del", Qt::Key_Delete},  {"Left", Qt::Key_Left},
                {"Home", Qt::Key_Home},     {"End", Qt::Key_End},     {"Minus", Qt::Key_Minus},
                {"Period", Qt::Key_Period}, {"A", Qt::Key_A},         {"Return", Qt::Key_Return},
                {"Shift", Qt::Key_Shift},   {"Ctrl", Qt::Key_Control}};
            // A token missing from the map is kept as Key_unknown instead of being dropped, so
            // that the test can fail on a misspelt row.
            keys.append({named.value(token, Qt::Key_unknown), Qt::NoModifier});
        }
    }
    return keys;
}

// CTest runs the temperature cases once more under a locale with a decimal comma. It says so apart
// from the locale, so that the run fails if that locale does not take effect.
bool CommaLocaleRun()
{
    // Just the presence of the variable counts; its value is not read. The answer picks the
    // fraction row in temperatureSequence_data and the wrong separator in
    // refusedEntryKeepsFilesAndBoxes_data.
    return qEnvironmentVariableIsSet("EXPECT_DECIMAL_COMMA");
}

}  // namespace

class Form2EntryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    // Not owned here. Tests that close the entry window set it to null themselves, because the
    // form is no longer loaded afterwards.
    Form2* form = nullptr;
    // The target of the key helpers. It is taken once the form is shown, since windowHandle()
    // gives null while a widget has no native window. cleanup leaves it as it is; init replaces it
    // before the next test.
    QWindow* window = nullptr;

    // The click gives the box the focus, and the keys sent to the window then reach it. Text
    // already in the box is not cleared first, so a second call for the same box adds to it.
    void typeInto(const QString& name, const QString& text)
    {
        QTest::mouseClick(Box(form, name), Qt::LeftButton);
        TypeText(window, text);
    }

    // Enter in the model box appends the record; Enter in the resistance box appends a row.
    void enterIn(const QString& name)
    {
        // Clicking first lets both the press and the release of Return arrive in this box. Unlike
        // Tab, a click brings no key release with it, so the temperature box keeps its text.
        QTest::mouseClick(Box(form, name), Qt::LeftButton);
        ClickKey(window, Qt::Key_Return);
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // boxes filled by another. If a check fails here, the test body is not run, and so does not
    // meet a null form.
    void init()
    {
        env = std::make_unique<WindowTestEnvironment>();
        Form3* start = StartProgram();
        QVERIFY(start);
        ClickButton(start, "新建数据库");
        form = ShownForm<Form2>();
        QVERIFY(form);
        window = form->windowHandle();
    }
    // Runs even when a check has failed and the test body returned early, so the environment is
    // released in that case too.
    void cleanup()
    {
        form = nullptr;
        env.reset();
    }

    // Fixes the starting point the other tests build on: the start window is unloaded, the
    // calculator is not yet loaded, and TableMode and ScreenState are both 2. They stay 2 during
    // entry and change to 1 and 12 once 输入完毕 is clicked.
    void newDatabaseOpensTheEmptyEntryWindow()
    {
        QVERIFY(!TheProgram().LoadedForm<Form3>());
        QVERIFY(!TheProgram().LoadedForm<Form1>());
        QCOMPARE(form->windowTitle(), QStringLiteral("热敏电阻       澄衡"));
        QVERIFY(!form->isModal());
        QVERIFY(!form->parentWidget());
        QCOMPARE(Texts(form, Boxes), QStringList(9, QString()));
        QCOMPARE(FocusName(), QStringLiteral("Text1"));
        QCOMPARE(int(Module1::TableMode), 2);
        QCOMPARE(int(Module1::ScreenState), 2);
        QCOMPARE(FileBytes("remin"), QByteArray());
        QCOMPARE(env->failures, QStringList());
        SaveGrab(form, QStringLiteral("Form2-empty"));
    }

    void headingInSong15BoldTheRestInTheDefaultFont()
    {
        const QFont heading = Find<QLabel>(form, "Label1")->font();
        QCOMPARE(heading.family(), QStringLiteral("宋体"));
        QCOMPARE(heading.pointSize(), 15);
        QVERIFY(heading.bold());
        // QFont::bold() tells what was asked for, QFontInfo what the system matched. Without this
        // check a machine lacking a bold face would pass unnoticed.
        QVERIFY(QFontInfo(heading).bold());
        for (const char* name : {"Label2", "Label8", "Label13"})
            QCOMPARE(Find<QLabel>(form, name)->font(), QApplication::font());
        QCOMPARE(Box(form, "Text1")->font(), QApplication::font());
        QCOMPARE(Find<QPushButton>(form, "Command3")->font(), QApplication::font());
        QCOMPARE(Find<QLabel>(form, "Label8")->text(), QStringLiteral("在25度时的标称电阻："));
        QCOMPARE(Find<QLabel>(form, "Label9")->text(), QStringLiteral("请输入热敏电阻的温度-电阻分度表："));
    }

    void layoutPlacesTheBoxes()
    {
        // Postcode and telephone stand to the right of maker and address.
        QCOMPARE(Box(form, "Text3")->geometry(), QRect(528, 80, 137, 25));
        QCOMPARE(Box(form, "Text4")->geometry(), QRect(528, 120, 137, 25));
        // QRect::right() is the last column inside the rectangle (x + width - 1), so a greater x
        // means the two boxes share no column.
        QVERIFY(Box(form, "Text3")->x() > Box(form, "Text1")->geometry().right());
        QCOMPARE(Find<QWidget>(form, "Picture1")->geometry(), QRect(344, 176, 449, 377));
        QCOMPARE(Find<QPushButton>(form, "Command3")->geometry(), QRect(248, 512, 57, 33));
        // In a dialog, Return presses a default or auto-default button. Enter belongs to the boxes
        // here, so the button must be neither.
        QVERIFY(!Find<QPushButton>(form, "Command3")->isDefault());
        QVERIFY(!Find<QPushButton>(form, "Command3")->autoDefault());
    }

    void picturesAtTheirNaturalSizeFromTheTopLeft()
    {
        // Each point is read at the same coordinates in the grab and in the source picture. They
        // agree when the picture is drawn unscaled with its corner at (0, 0); a shift or a stretch
        // would put other pixels there.
        const QImage shown = form->grab().toImage();
        const QImage background = EntryBackground();
        // Clear of the heading and the boxes; beside the picture the window's own colour.
        for (const QPoint p : {QPoint(2, 2), QPoint(264, 61), QPoint(5, 55), QPoint(200, 10)})
            QCOMPARE(shown.pixel(p), background.pixel(p));
        QCOMPARE(shown.pixel(300, 10), form->palette().color(QPalette::Window).rgb());
        // The opaque heading hides the picture under it.
        const QRect heading = Find<QLabel>(form, "Label1")->geometry();
        // One pixel in from the corner lies on the label's own ground. The colour expected is that
        // of the Button role, not of Window.
        QCOMPARE(shown.pixel(heading.topLeft() + QPoint(1, 1)), form->palette().color(QPalette::Button).rgb());

        auto* picture = Find<PictureBox>(form, "Picture1");
        const QImage inside = picture->grab().toImage();
        const QImage photograph = EntryPhotograph();
        // contentsRect() leaves out the frame, so adding its corner to p maps pixel (0, 0) of the
        // photograph to the first pixel inside the border.
        const QRect inner = picture->contentsRect();
        // The photograph must be larger than the box both ways. That makes the last inner pixel a
        // valid point in both images, and a match there shows the photograph is cut off, not
        // shrunk to fit.
        QVERIFY(inner.width() < photograph.width() && inner.height() < photograph.height());
        for (const QPoint p : {QPoint(0, 0), QPoint(inner.width() - 1, inner.height() - 1), QPoint(200, 150)})
            QCOMPARE(inside.pixel(inner.topLeft() + p), photograph.pixel(p));
    }

    void tabCycleBothWays()
    {
        // Focus starts in Text1, so the list begins with the stop after it and ends with Text1:
        // eleven stops, one full round.
        const QStringList cycle{"Text2",    "Text3", "Text4", "Text5",    "Text6", "Text7",
                                "Picture1", "Text8", "Text9", "Command3", "Text1"};
        QStringList forward, backward;
        for (int i = 0; i < cycle.size(); ++i) {
            ClickKey(window, Qt::Key_Tab);
            forward << FocusName();
        }
        QCOMPARE(forward, cycle);
        // The forward round left the focus in Text1, so the first step back lands on Command3 and
        // the last on Text1. Prepending turns this into Text1, Text2 and so on up to Command3,
        // which is the cycle with its last entry moved to the front.
        for (int i = 0; i < cycle.size(); ++i) {
            ClickKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(FocusName());
        }
        QCOMPARE(backward, QStringList{"Text1"} + cycle.mid(0, cycle.size() - 1));
    }

    // The first grab is taken before the box has the focus. Tab from Text7 then gives it the
    // focus, and the second grab must match pixel for pixel, so a focus frame would fail the test.
    void pictureTakesTheFocusWithoutShowingIt()
    {
        auto* picture = Find<PictureBox>(form, "Picture1");
        const QImage before = picture->grab().toImage();
        QTest::mouseClick(Box(form, "Text7"), Qt::LeftButton);
        ClickKey(window, Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Picture1"));
        QCOMPARE(picture->grab().toImage(), before);
    }

    // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row.
    // Key and modifiers travel as int and are cast back in the test.
    void enterMovesToTheNextBox_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("next");

        // clang-format off
        const int none = Qt::NoModifier;
        // Text7 and Text9 are missing as starting boxes because Enter there writes to a file;
        // entryWritesTheseBytes covers them.
        QTest::newRow("maker") << "Text1" << int(Qt::Key_Return) << none << "Text2";
        QTest::newRow("address") << "Text2" << int(Qt::Key_Return) << none << "Text3";
        QTest::newRow("postcode") << "Text3" << int(Qt::Key_Return) << none << "Text4";
        QTest::newRow("telephone") << "Text4" << int(Qt::Key_Return) << none << "Text5";
        QTest::newRow("contact person") << "Text5" << int(Qt::Key_Return) << none << "Text6";
        QTest::newRow("nominal resistance") << "Text6" << int(Qt::Key_Return) << none << "Text7";
        QTest::newRow("temperature") << "Text8" << int(Qt::Key_Return) << none << "Text9";
        QTest::newRow("maker, keypad Enter") << "Text1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Text2";
        QTest::newRow("postcode, Shift+Enter") << "Text3" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "Text4";
        QTest::newRow("contact person, Ctrl+Enter") << "Text5" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "Text6";
        QTest::newRow("nominal resistance, Alt+Enter") << "Text6" << int(Qt::Key_Return) << int(Qt::AltModifier) << "Text7";
        QTest::newRow("temperature, keypad Enter") << "Text8" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Text9";
        QTest::newRow("temperature, Ctrl+Shift+Enter") << "Text8" << int(Qt::Key_Return)
                                                       << int(Qt::ControlModifier | Qt::ShiftModifier) << "Text9";
        // clang-format on
    }

    void enterMovesToTheNextBox()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, next);

        // The temperature box empties on a letter, so "ab1" would end there as "1" and the later
        // comparison with the typed text would fail. "25" survives.
        const QString typed = from == QLatin1String("Text8") ? QStringLiteral("25") : QStringLiteral("ab1");
        typeInto(from, typed);
        ClickKey(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(FocusName(), next);
        // Enter must neither alter the box it leaves nor put a character into the one it reaches.
        QCOMPARE(Box(form, from)->text(), typed);
        QVERIFY(Box(form, next)->text().isEmpty());
        QCOMPARE(FileBytes("remin"), QByteArray());
        QCOMPARE(env->failures, QStringList());
    }

    void enterMovesOnItsReleaseOnceHoweverLongItIsHeld()
    {
        QCOMPARE(FocusName(), QStringLiteral("Text1"));
        // Sent directly rather than through ClickKey, because the test needs press and release
        // apart and, further down, the auto-repeat flag, which is the last argument.
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::processEvents();
        QCOMPARE(FocusName(), QStringLiteral("Text1"));
        // A held key arrives as pairs of release and press marked as auto-repeat. None of these
        // three releases may move the focus; the unmarked one after the loop moves it by a single
        // box.
        for (int i = 0; i < 3; ++i) {
            qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QCoreApplication::processEvents();
        }
        QCOMPARE(FocusName(), QStringLiteral("Text1"));
        ReleaseKey(window, Qt::Key_Return);
        QCOMPARE(FocusName(), QStringLiteral("Text2"));
    }

    // An input method or a message box took the press; held on, the key repeats into the box.
    void enterPressedElsewhereDoesNothing()
    {
        // One box for each kind of handling: Text1 just moves on, Text7 appends the record, and
        // Text8 empties itself on most keys.
        for (const char* name : {"Text1", "Text7", "Text8"}) {
            typeInto(name, "12");
            // A release with no press before it, then a repeated press with its release. Neither
            // contains a first press made in this box, so neither may count as Enter.
            ReleaseKey(window, Qt::Key_Return);
            qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            ReleaseKey(window, Qt::Key_Return);

            // Nor does a press count whose own release went to another control.
            PressKey(window, Qt::Key_Return);
            // The click moves the focus while Return is down, so its release goes to the picture.
            // Back in the box, another release must not be paired with that old press.
            QTest::mouseClick(Find<QWidget>(form, "Picture1"), Qt::LeftButton);
            ReleaseKey(window, Qt::Key_Return);
            QTest::mouseClick(Box(form, name), Qt::LeftButton);
            ReleaseKey(window, Qt::Key_Return);

            QCOMPARE(FocusName(), name);
            QCOMPARE(Box(form, name)->text(), "12");
        }
        // Return was also pressed in Text7 within the loop, so the empty file shows too that a
        // press alone writes no record. A row in Text9 differs: it is written on the press.
        QCOMPARE(FileBytes("remin"), QByteArray());
    }

    void otherKeysInTheChainOnlyEdit()
    {
        typeInto("Text2", QStringLiteral("abc"));
        // Left puts the caret between b and c, and Backspace then removes b, leaving "ac". Home,
        // Shift and Escape change neither text nor focus.
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Shift, Qt::Key_Escape})
            ClickKey(window, key);
        QCOMPARE(FocusName(), QStringLiteral("Text2"));
        QCOMPARE(Box(form, "Text2")->text(), QStringLiteral("ac"));
    }

    void temperatureKeepsOnlyMainKeyboardDigits_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");

        // clang-format off
        QTest::newRow("main digits stay") << "2 5" << "25" << "Text8";
        // An ordinary text box would keep "2" here. In this box a key other than a plain
        // main-keyboard digit or Enter clears the whole text.
        QTest::newRow("Backspace empties instead of leaving 2") << "2 5 BS" << "" << "Text8";
        QTest::newRow("Delete empties") << "2 5 Home Del" << "" << "Text8";
        QTest::newRow("keypad digit empties") << "2 KP5" << "" << "Text8";
        QTest::newRow("minus empties") << "2 Minus" << "" << "Text8";
        QTest::newRow("decimal point empties") << "2 Period" << "" << "Text8";
        QTest::newRow("letter empties") << "2 A" << "" << "Text8";
        QTest::newRow("arrow empties") << "2 5 Left" << "" << "Text8";
        QTest::newRow("End empties") << "2 End" << "" << "Text8";
        QTest::newRow("Shift alone empties") << "2 5 Shift" << "" << "Text8";
        QTest::newRow("Ctrl alone empties") << "2 Ctrl" << "" << "Text8";
        // The key is the same as for the digit 1; the modifier alone makes the difference.
        QTest::newRow("Shift with a digit key empties") << "2 Shift+1" << "" << "Text8";
        // Emptying does not lock the box: the digits typed next are collected as usual.
        QTest::newRow("digits again after emptying") << "2 BS 3 4" << "34" << "Text8";
        QTest::newRow("Enter keeps the digits and moves on") << "2 5 Return" << "25" << "Text9";
        // The keypad modifier does not count against Enter, though it does against a digit.
        QTest::newRow("keypad Enter keeps the digits") << "7 KPEnter" << "7" << "Text9";
        QTest::newRow("Enter in the empty box moves on") << "Return" << "" << "Text9";
        // clang-format on
    }

    void temperatureKeepsOnlyMainKeyboardDigits()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, focus);

        QTest::mouseClick(Box(form, "Text8"), Qt::LeftButton);
        for (const ScriptKey& key : ParseKeys(keys)) {
            // Without this check a misspelt token would be sent as an unknown key, and a row that
            // expects an empty box could pass for the wrong reason.
            QVERIFY2(key.key != Qt::Key_unknown, qPrintable(keys));
            ClickKey(window, key.key, key.modifiers);
        }
        QCOMPARE(Box(form, "Text8")->text(), text);
        QCOMPARE(FocusName(), focus);
        QCOMPARE(env->failures, QStringList());
    }

    void arrivingInTheTemperatureBoxByTabEmptiesIt_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        // Picture1 and Text9 are the neighbours of Text8 in the tab cycle, so these two rows cover
        // both ways of reaching it by Tab.
        QTest::newRow("Tab from the picture") << "Picture1" << false;
        QTest::newRow("Shift+Tab from the resistance box") << "Text9" << true;
    }

    void arrivingInTheTemperatureBoxByTabEmptiesIt()
    {
        QFETCH(QString, from);
        QFETCH(bool, backwards);

        // A text that came without a key in the box, as the next temperature after a row does.
        Box(form, "Text8")->setText(QStringLiteral("21"));
        // Focus moves by mouse here so that no key release touches Text8 before the Tab under
        // test.
        QTest::mouseClick(Find<QWidget>(form, from), Qt::LeftButton);
        QCOMPARE(FocusName(), from);
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("21"));

        if (backwards)
            PressKey(window, Qt::Key_Shift, Qt::ShiftModifier);
        // Tab moves the focus on its press, so its release is delivered to Text8. The text
        // therefore survives the press and goes with the release, which is not a digit's.
        PressKey(window, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(FocusName(), QStringLiteral("Text8"));
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("21"));
        ReleaseKey(window, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(Box(form, "Text8")->text(), QString());
        // Shift is still down and its release lands in Text8 as well. The text is put back first,
        // so that this second emptying can be seen apart from the one by Backtab.
        if (backwards) {
            Box(form, "Text8")->setText(QStringLiteral("21"));
            ReleaseKey(window, Qt::Key_Shift);
            QCOMPARE(Box(form, "Text8")->text(), QString());
        }
        QCOMPARE(FocusName(), QStringLiteral("Text8"));
    }

    void entryWritesTheseBytes_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("enters");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("temperatureAfter");

        // clang-format off
        const QStringList record{"中文厂家", "Addr 1", "100000", "010-1234", "Wu", "10K", "MF52", "", ""};
        // The maker's four characters take two bytes each in code page 936, eight in all. The
        // bytes are spelled out so that the expectation does not depend on the conversion being
        // tested.
        const QByteArray recordLine = Line({"\xd6\xd0\xce\xc4\xb3\xa7\xbc\xd2", "Addr 1", "100000", "010-1234", "Wu", "10K", "MF52"});
        QTest::newRow("record of seven fields in code page 936") << record << QStringList{"Text7"} << "remin" << recordLine << "";
        // Entering the same record again is allowed and gives a second equal line; nothing is
        // merged or replaced.
        QTest::newRow("Enter twice in the model box: two lines") << record << QStringList{"Text7", "Text7"} << "remin"
                                                                  << recordLine + recordLine << "";
        QTest::newRow("record of seven empty fields") << QStringList(9, QString()) << QStringList{"Text7"} << "remin"
                                                      << Line({"", "", "", "", "", "", ""}) << "";
        // After a row the temperature goes up by one, from 20 to 21, and the resistance box is
        // cleared for the next value.
        QTest::newRow("row") << QStringList{"", "", "", "", "", "", "MF52", "20", "12.5"} << QStringList{"Text9"}
                             << "WUKUN_MF52" << QByteArray("\"20\",\"12.5\"\r\n") << "21";
        QTest::newRow("row with an empty resistance") << QStringList{"", "", "", "", "", "", "MF52", "20", ""}
                                                      << QStringList{"Text9"} << "WUKUN_MF52"
                                                      << QByteArray("\"20\",\"\"\r\n") << "21";
        QTest::newRow("row with no model goes to WUKUN_") << QStringList{"", "", "", "", "", "", "", "20", "7"}
                                                          << QStringList{"Text9"} << "WUKUN_"
                                                          << QByteArray("\"20\",\"7\"\r\n") << "21";
        QTest::newRow("model in Chinese names the table file") << QStringList{"", "", "", "", "", "", "热敏", "5", "7"}
                                                              << QStringList{"Text9"} << "WUKUN_热敏"
                                                              << QByteArray("\"5\",\"7\"\r\n") << "6";
        // clang-format on
    }

    void entryWritesTheseBytes()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, enters);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, temperatureAfter);

        // Boxes with an empty text are not even clicked, so they stay as the window opened them.
        for (int i = 0; i < 9; ++i)
            if (!texts[i].isEmpty())
                typeInto(Boxes[i], texts[i]);
        const QStringList before = Texts(form, Boxes);
        for (const QString& name : enters)
            enterIn(name);

        QCOMPARE(env->failures, QStringList());
        QCOMPARE(FileBytes(file), bytes);
        // The box in which Enter is pressed decides what is written. A row leaves the focus in
        // Text9, ready for the next resistance; a record sends it on to Text8.
        const bool row = enters.front() == QLatin1String("Text9");
        QCOMPARE(FocusName(), row ? QStringLiteral("Text9") : QStringLiteral("Text8"));
        QStringList after = before;
        // A row may change just the last two boxes, and a record none, so all nine texts are
        // compared with those read before Enter.
        if (row) {
            after[7] = temperatureAfter;
            after[8].clear();
        }
        QCOMPARE(Texts(form, Boxes), after);
        // Appending a record does not choose a table; the name is set when a row is written.
        QCOMPARE(Module1::TableFileName, row ? file.toStdString() : std::string());
        QCOMPARE(int(Module1::TableMode), 2);
        QCOMPARE(int(Module1::ScreenState), 2);
    }

    void rowIsAppendedOnThePressOfEnter()
    {
        typeInto("Text8", "20");
        typeInto("Text9", "12");
        // The line must be in the file while the key is still down. The second check, after the
        // release, guards against the row being written twice.
        PressKey(window, Qt::Key_Return);
        QCOMPARE(FileBytes("WUKUN_"), "\"20\",\"12\"\r\n");
        ReleaseKey(window, Qt::Key_Return);
        QCOMPARE(FileBytes("WUKUN_"), "\"20\",\"12\"\r\n");
    }

    void tableInUseIsThatOfTheLastRow()
    {
        typeInto("Text8", "20");
        for (const std::string model : {"first", "second"}) {
            // RetypeText replaces the old model, whereas typeInto would add "second" to "first".
            // The resistance stays empty in both rounds, which is accepted for a row.
            RetypeText(Box(form, "Text7"), QString::fromStdString(model));
            enterIn("Text9");
            QCOMPARE(Module1::TableFileName, "WUKUN_" + model);
        }
    }

    void temperatureSequence_data()
    {
        // "stored" holds the temperatures of the successive rows, split at blanks, and "next" is
        // what the box shows after the last row. With "typed" false the start is set directly,
        // because a separator key would empty the box.
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("next");

        QTest::newRow("20 then 21 and 22") << "20" << true << 3 << QByteArray("20 21 22") << "23";
        // The first row keeps the text exactly as typed. Counting on takes its number, 7, so the
        // second row has 8 without the zeros and the box then shows 9.
        QTest::newRow("007 stored as typed, then 8") << "007" << true << 2 << QByteArray("007 8") << "9";
        QTest::newRow("9 to 10") << "9" << true << 1 << QByteArray("9") << "10";
        if (CommaLocaleRun())
            QTest::newRow("fraction with a comma") << "20,5" << false << 2 << QByteArray("20,5 21,5") << "22,5";
        else
            QTest::newRow("fraction with a point") << "20.5" << false << 2 << QByteArray("20.5 21.5") << "22.5";
    }

    void temperatureSequence()
    {
        QFETCH(QString, start);
        QFETCH(bool, typed);
        QFETCH(int, rows);
        QFETCH(QByteArray, stored);
        QFETCH(QString, next);

        typeInto("Text7", QStringLiteral("M1"));
        QTest::mouseClick(Box(form, "Text8"), Qt::LeftButton);
        if (typed)
            TypeText(window, start);
        else
            Box(form, "Text8")->setText(start);
        ClickKey(window, Qt::Key_Return);
        QCOMPARE(FocusName(), QStringLiteral("Text9"));
        QByteArray expected;
        // The resistances count down from 10 so that each row differs. Starting at 20, the three
        // lines are "20","10" then "21","9" then "22","8". Focus stays in Text9, so the loop needs
        // no click.
        for (int i = 0; i < rows; ++i) {
            TypeLine(window, QString::number(10 - i));
            expected += "\"" + stored.split(' ').at(i) + "\",\"" + QByteArray::number(10 - i) + "\"\r\n";
        }
        QCOMPARE(env->failures, QStringList());
        QCOMPARE(FileBytes("WUKUN_M1"), expected);
        QCOMPARE(Box(form, "Text8")->text(), next);
        QCOMPARE(FocusName(), QStringLiteral("Text9"));
    }

    void refusedEntryKeepsFilesAndBoxes_data()
    {
        // "box" receives the bad text, "enterIn" is where Enter is pressed, and "named" is the
        // caption the message must contain, so that the user learns which box to mend.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QString>("named");

        // clang-format off
        const QString otherSeparator = CommaLocaleRun() ? "." : ",";
        // Fields stand between double quotes in the files, so a quote inside a text would end its
        // field early.
        QTest::newRow("record: double quote in the maker") << "Text1" << "A\"B" << "Text7" << "“生产厂家”";
        QTest::newRow("record: double quote in the postcode") << "Text3" << "1\"" << "Text7" << "“邮编”";
        QTest::newRow("record: model outside code page 936") << "Text7" << "MF\U0001F642" << "Text7" << "“热敏电阻的型号”";
        QTest::newRow("record: nominal resistance outside code page 936") << "Text6" << "10\u20A9" << "Text7"
                                                                         << "“在25度时的标称电阻”";
        QTest::newRow("row: double quote in the resistance") << "Text9" << "1\"2" << "Text9" << "“热敏电阻的阻值是”";
        QTest::newRow("row: resistance outside code page 936") << "Text9" << "\U0001F642" << "Text9" << "“热敏电阻的阻值是”";
        // The model becomes part of the file name; with a slash, WUKUN_MF/52 would mean a file 52
        // in a folder WUKUN_MF.
        QTest::newRow("row: model with a path separator") << "Text7" << "MF/52" << "Text9" << "“热敏电阻的型号”";
        // An empty temperature is refused, although an empty resistance is accepted, as
        // entryWritesTheseBytes shows.
        QTest::newRow("row: empty temperature") << "Text8" << "" << "Text9" << "“当温度在…度时”";
        QTest::newRow("row: temperature no number") << "Text8" << "2x" << "Text9" << "“当温度在…度时”";
        QTest::newRow("row: temperature with the other separator") << "Text8" << "20" + otherSeparator + "5" << "Text9"
                                                                   << "“当温度在…度时”";
        // clang-format on
    }

    void refusedEntryKeepsFilesAndBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, enterIn);
        QFETCH(QString, named);

        const QByteArray record = Line({"a", "b", "c", "d", "e", "f", "MF52"});
        const QByteArray row("\"19\",\"13\"\r\n");
        // Both files get a line beforehand, so that a refusal that truncated or rewrote them would
        // show as well as one that appended.
        WriteFileBytes("remin", record);
        WriteFileBytes("WUKUN_MF52", row);
        const QStringList texts{"Maker", "Addr", "100000", "010", "Wu", "10K", "MF52", "20", "12"};
        // setText sends no keys, so a text such as "2x", which typing could not leave in Text8,
        // stays there until Enter is tried.
        for (int i = 0; i < 9; ++i)
            Box(form, Boxes[i])->setText(texts[i]);
        Box(form, box)->setText(text);
        const QStringList before = Texts(form, Boxes);

        // The fetched variable enterIn hides the method of the same name, so the call needs
        // this->.
        this->enterIn(enterIn);

        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains(named), qPrintable(env->failures.front()));
        QCOMPARE(FileBytes("remin"), record);
        QCOMPARE(FileBytes("WUKUN_MF52"), row);
        // Lists hidden files too, so a leftover temporary file would be noticed. Sorting by name
        // puts the capital W before the small r.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"WUKUN_MF52", "remin"}));
        QCOMPARE(Texts(form, Boxes), before);
        QCOMPARE(FocusName(), enterIn);
        QCOMPARE(Module1::TableFileName, std::string());
        QCOMPARE(env->endings, 0);
        QVERIFY(TheProgram().LoadedForm<Form2>());

        // Mended, the same Enter goes through.
        Box(form, box)->setText(texts[Boxes.indexOf(box)]);
        this->enterIn(enterIn);
        // The count is over the whole test, so it staying at 1 means the second Enter brought no
        // new message.
        QCOMPARE(env->failures.size(), 1);
        if (enterIn == QLatin1String("Text7"))
            QCOMPARE(FileBytes("remin"), record + Line({"Maker", "Addr", "100000", "010", "Wu", "10K", "MF52"}));
        else
            QCOMPARE(FileBytes("WUKUN_MF52"), row + "\"20\",\"12\"\r\n");
    }

    void appendTheSystemRefusesIsReportedAndTheEntryGoesOn_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("enterIn");
        // clang-format off
        QTest::newRow("record: remin is a folder") << "remin" << "Text7";
        QTest::newRow("row: the table file is a folder") << "WUKUN_MF52" << "Text9";
        // clang-format on
    }

    void appendTheSystemRefusesIsReportedAndTheEntryGoesOn()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, enterIn);

        // mkdir fails if a file of that name is there, so it is removed first. A folder in its
        // place cannot be opened as a file, which makes the append fail in the system and not in
        // the checks of the texts.
        QFile::remove(blocked);
        QVERIFY(QDir().mkdir(blocked));
        const QStringList texts{"Maker", "Addr", "100000", "010", "Wu", "10K", "MF52", "20", "12"};
        for (int i = 0; i < 9; ++i)
            Box(form, Boxes[i])->setText(texts[i]);
        this->enterIn(enterIn);

        QCOMPARE(env->failures.size(), 1);
        // The message has to name the file here, where a refused text names its box.
        QVERIFY2(env->failures.front().contains(blocked), qPrintable(env->failures.front()));
        QCOMPARE(Texts(form, Boxes), texts);
        QCOMPARE(FocusName(), enterIn);
        QCOMPARE(Module1::TableFileName, std::string());
        QCOMPARE(env->endings, 0);
        // Once the message has been dealt with, the entry window must be back in front and ready
        // for more input.
        QVERIFY(WaitShownAndActive(form));
    }

    void recordAndThreeRowsThenDoneShowsRowOne()
    {
        const QStringList record{"中文厂家", "Addr 1", "100000", "010-1234", "Wu", "10K", "MF52"};
        // Each line ends with Enter and so moves on one box. The seventh, in Text7, appends the
        // record and leaves the focus in Text8, where the temperature follows without a click.
        for (const QString& text : record)
            TypeLine(window, text);
        QCOMPARE(FocusName(), QStringLiteral("Text8"));
        QCOMPARE(FileBytes("remin"),
                 Line({"\xd6\xd0\xce\xc4\xb3\xa7\xbc\xd2", "Addr 1", "100000", "010-1234", "Wu", "10K", "MF52"}));
        TypeLine(window, QStringLiteral("20"));
        // The temperature is given once; the second and third rows use 21 and 22, which the form
        // counted itself.
        for (const char* resistance : {"12.5", "11.9", "11.3"})
            TypeLine(window, QString::fromUtf8(resistance));
        QCOMPARE(FileBytes("WUKUN_MF52"), QByteArray("\"20\",\"12.5\"\r\n\"21\",\"11.9\"\r\n\"22\",\"11.3\"\r\n"));
        QCOMPARE(Box(form, "Text8")->text(), QStringLiteral("23"));
        QCOMPARE(Module1::TableFileName, std::string("WUKUN_MF52"));
        SaveGrab(form, QStringLiteral("Form2-record"));

        ClickButton(form, "输入完毕");
        QVERIFY(!TheProgram().LoadedForm<Form2>());
        form = nullptr;
        Form1* calculator = ShownForm<Form1>();
        QVERIFY(calculator);
        // Leaving by the button changes the state and points the calculator at record 1, so its
        // boxes show the first row entered, 20 and 12.5, and not the last.
        QCOMPARE(int(Module1::ScreenState), 12);
        QCOMPARE(int(Module1::TableMode), 1);
        QCOMPARE(Module1::RecordTarget, std::int16_t{1});
        QCOMPARE(Box(calculator, "Text8")->text(), QStringLiteral("20"));
        QCOMPARE(Box(calculator, "Text3")->text(), QStringLiteral("12.5"));
        // 255 x 12.5 / (12.5 + 5.1) = 181.1
        QCOMPARE(Box(calculator, "Text6")->text(), QStringLiteral(" 181"));
        QCOMPARE(env->failures, QStringList());
        QCOMPARE(env->endings, 0);
    }

    void doneWithNoRowReportsTheMissingTableAndGoesOn()
    {
        // Enter moves from Text1 to Text2 and writes nothing, so no table has been chosen when the
        // button is clicked.
        TypeLine(window, QStringLiteral("x"));
        ClickButton(form, "输入完毕");
        form = nullptr;
        QVERIFY(!TheProgram().LoadedForm<Form2>());
        QCOMPARE(env->failures.size(), 1);
        QVERIFY(env->failures.front().contains("还没有输入分度表"));
        // The message does not stop the change of window: the calculator opens with the same
        // ScreenState and TableMode as after a normal entry.
        QVERIFY(ShownForm<Form1>());
        QCOMPARE(int(Module1::ScreenState), 12);
        QCOMPARE(int(Module1::TableMode), 1);
        QCOMPARE(env->endings, 0);
    }

    void closeBoxOnTheNewEntryRoadEndsAndKeepsTheLines()
    {
        // Seven lines make the record, "30" is the temperature and "4.7" completes one row, so
        // both files hold a line before the window is closed.
        for (const char* text : {"f", "a", "p", "t", "c", "n", "M2", "30", "4.7"})
            TypeLine(window, QString::fromUtf8(text));
        form->close();
        form = nullptr;
        // Closing the window ends the program instead of leading to the calculator. The
        // environment counts the ending, so the checks below can still run, and ScreenState keeps
        // its entry value of 2.
        QCOMPARE(env->endings, 1);
        QVERIFY(!TheProgram().LoadedForm<Form2>());
        QVERIFY(!TheProgram().LoadedForm<Form1>());
        QCOMPARE(FileBytes("remin"), Line({"f", "a", "p", "t", "c", "n", "M2"}));
        QCOMPARE(FileBytes("WUKUN_M2"), QByteArray("\"30\",\"4.7\"\r\n"));
        QCOMPARE(int(Module1::ScreenState), 2);
        QCOMPARE(env->failures, QStringList());
    }
};

// Supplies main() with an application object and runs the private slots above. The .moc file has
// to be included after the class because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(Form2EntryTest)
#include "form2_entry_test.moc"
