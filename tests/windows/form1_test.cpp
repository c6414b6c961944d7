/*
 * Tests the calculator window, Form1, through its controls: typed inputs are converted to a
 * voltage, a code and two hexadecimal digits, and failures are reported without touching the
 * outputs. Further tests cover layout, fonts, focus order, the circuit sketch drawn over a
 * photograph, and how closing the window ends the program. Each test gets a new environment and a
 * newly opened window from init, and reads reported failures and the number of endings from that
 * environment. Expected numbers are compared as displayed text, including the leading space of a
 * number that is not negative.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/calculator/circuit_sketch.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/toolkit/picture_box.h"
#include "windows/toolkit/program.h"
#include "windows/toolkit/twips.h"

namespace {

// Text8, the temperature, belongs here too, although the conversion does not write it.
const QStringList OutputBoxes{"Text4", "Text5", "Text6", "Text7", "Text8"};

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    // Tests that close the window set this to null, so that no pointer to a closed window is left.
    Form1* form = nullptr;

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        // Runs before each data row as well, so failures and endings count only what that row
        // caused.
        env = std::make_unique<WindowTestEnvironment>();
        form = OpenByHandler<Form1>();
        QVERIFY(form);
    }
    void cleanup()
    {
        form = nullptr;
        env.reset();
    }

    void opensWithLayoutTextsAndNoOutput()
    {
        QCOMPARE(Box(form, "Text1")->text(), QStringLiteral("5"));
        QCOMPARE(Box(form, "Text2")->text(), QStringLiteral("5.1"));
        for (const char* name : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
            QVERIFY2(Box(form, name)->text().isEmpty(), name);
        QVERIFY(env->failures.isEmpty());
        SaveGrab(form, QStringLiteral("Form1"));
    }

    void layoutGivesFontsAlignmentAndUnlimitedBoxes()
    {
        // Describes a font in one string, such as "宋体 15 bold italic". QFont::family gives the
        // family asked for, so the test does not need that font to be installed.
        const auto look = [this](const char* name) {
            const QFont font = Find<QWidget>(form, name)->font();
            return QString("%1 %2").arg(font.family()).arg(font.pointSize()) + (font.bold() ? " bold" : "")
                   + (font.italic() ? " italic" : "");
        };
        QCOMPARE(look("Label4"), "宋体 15 bold italic");
        QCOMPARE(look("Command1"), "宋体 15 bold italic");
        QCOMPARE(look("Text1"), "宋体 15 bold");
        QCOMPARE(look("Command2"), "宋体 9");
        QVERIFY(Box(form, "Text4")->alignment() & Qt::AlignRight);
        QVERIFY(Box(form, "Text5")->alignment() & Qt::AlignLeft);
        // 40000 characters are more than 32767, the default limit of a QLineEdit, which would cut
        // the text.
        Box(form, "Text8")->insert(QString(40000, u'1'));
        QCOMPARE(Box(form, "Text8")->text().size(), 40000);
    }

    // The code is 255 * thermistor / (pull-up + thermistor), rounded, and the voltage is the
    // reference times the same ratio. For 5, 5.1 and 10 the ratio is 10 / 15.1, which gives 3.311
    // and 168.9, rounded to 169. That is A9 in hexadecimal, so the high digit is A and the low one
    // 9. Digits up to 9 are shown as numbers, with a leading space, and A to F as bare letters.
    void typedInputsGiveTheOutputs_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("pullUp");
        QTest::addColumn<QString>("thermistor");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("high");  // "keeps": the box keeps its earlier text
        QTest::addColumn<QString>("low");

        // clang-format off
        QTest::newRow("5V 5.1k 10k") << "5" << "5.1" << "10" << " 169" << " 3.3112582781457" << "A" << " 9";
        QTest::newRow("5V 5.1k 1k") << "5" << "5.1" << "1" << " 42" << " .819672131147541" << " 2" << "A";
        QTest::newRow("3.3V 10k 2.2k") << "3.3" << "10" << "2.2" << " 46" << " .595081967213115" << " 2" << "E";
        QTest::newRow("5V 5.1k 100k") << "5" << "5.1" << "100" << " 243" << " 4.75737392959087" << "F" << " 3";
        // 255 * 5 / 6 is exactly 212.5 and goes down to the even 212, or D4.
        QTest::newRow("half to even down: 212.5") << "5" << "1" << "5" << " 212" << " 4.16666666666667" << "D" << " 4";
        // 255 * 10 / 20 is exactly 127.5 and goes up to the even 128, or 80.
        QTest::newRow("half to even up: 127.5") << "5" << "10" << "10" << " 128" << " 2.5" << " 8" << " 0";
        // An empty box counts as zero, so the ratio is 10 / 10 and the code 255.
        QTest::newRow("empty pull-up is full scale") << "5" << "" << "10" << " 255" << " 5" << "F" << "F";
        QTest::newRow("empty thermistor is zero") << "5" << "5.1" << "" << " 0" << " 0" << " 0" << " 0";
        QTest::newRow("empty reference") << "" << "5.1" << "10" << " 169" << " 0" << "A" << " 9";
        QTest::newRow("tiny voltage in exponent form") << "5" << "5.1" << "0.00001" << " 0" << " 9.80390234528952E-06" << " 0" << " 0";
        // 283 is 17 * 16 + 11. There is no digit for 17, so the high box is left alone, while the
        // low one shows B. In the same way 382 has a high part of 23 and 25500 one of 1593.
        QTest::newRow("code 283 keeps the high digit") << "5" << "-1" << "10" << " 283" << " 5.55555555555556" << "keeps" << "B";
        QTest::newRow("code 382 keeps the high digit") << "5" << "1" << "-3" << " 382" << " 7.5" << "keeps" << "E";
        QTest::newRow("code 25500 keeps the high digit") << "5" << "-9.9" << "10" << " 25500" << " 500.000000000002" << "keeps" << "C";
        // 255 * -1 / 2 is -127.5, which goes to the even -128. That is -8 * 16 + 0.
        QTest::newRow("negative code -128") << "5" << "3" << "-1" << "-128" << "-2.5" << "-8" << " 0";
        // The high part is rounded down, not towards zero: -1 is -1 * 16 + 15, so the low digit is
        // F and never negative.
        QTest::newRow("negative code -1") << "5" << "256" << "-1" << "-1" << "-.0196078431372549" << "-1" << "F";
        // -27795 is -1738 * 16 + 13. Unlike a high part above 15, a negative one is written out
        // whatever its size.
        QTest::newRow("high digit wider than its box") << "5" << "-1.1" << "1.09" << "-27795" << "-545" << "-1738" << "D";
        QTest::newRow("text after the number is ignored") << "5" << "5.1" << "10k" << " 169" << " 3.3112582781457" << "A" << " 9";
        // clang-format on
    }

    void typedInputsGiveTheOutputs()
    {
        QFETCH(QString, reference);
        QFETCH(QString, pullUp);
        QFETCH(QString, thermistor);
        QFETCH(QString, code);
        QFETCH(QString, voltage);
        QFETCH(QString, high);
        QFETCH(QString, low);

        // Thermistor first, so that no intermediate text divides by zero.
        for (auto [name, text] : {std::pair{"Text3", thermistor}, {"Text2", pullUp}, {"Text1", reference}})
            if (Box(form, name)->text() != text)
                RetypeText(Box(form, name), text);
        // Marks in the digit boxes, typed by the user; then one more run of the conversion.
        RetypeText(Box(form, "Text5"), QStringLiteral("Q"));
        RetypeText(Box(form, "Text4"), QStringLiteral("Q"));
        QTest::mouseClick(Box(form, "Text1"), Qt::LeftButton);
        // With the cursor at the end, typing 0 and deleting it changes the text twice and leaves
        // it as it was, for example 5, 50, 5. The last conversion thus runs on the intended
        // inputs, after the marks were set.
        QTest::keyClick(Box(form, "Text1"), Qt::Key_End);
        QTest::keyClick(Box(form, "Text1"), Qt::Key_0);
        QTest::keyClick(Box(form, "Text1"), Qt::Key_Backspace);

        QCOMPARE(Box(form, "Text1")->text(), reference);
        QCOMPARE(Box(form, "Text6")->text(), code);
        QCOMPARE(Box(form, "Text7")->text(), voltage);
        // The mark survives only if the conversion left this box alone. An earlier, equal digit
        // could not show that.
        QCOMPARE(Box(form, "Text5")->text(), high == QLatin1String("keeps") ? QStringLiteral("Q") : high);
        QCOMPARE(Box(form, "Text4")->text(), low);
        // Both the start and the end of the text must be in view, which means that even the long
        // voltages fit their box.
        for (const char* name : {"Text4", "Text5", "Text6", "Text7"})
            QVERIFY2(ShowsPosition(Box(form, name), 0)
                         && ShowsPosition(Box(form, name), Box(form, name)->text().size()),
                     name);
        QCOMPARE(env->failures, QStringList());
    }

    // Equal resistances of 5.1 give 2.5, a short text drawn in the form's own font. The tiny
    // resistance gives a long exponent form that has to be narrowed to fit. Going back to 5.1 must
    // restore the first picture pixel for pixel, so no narrowing may linger.
    void outputIsDrawnNarrowerOnlyWhileItIsTooWide()
    {
        RetypeText(Box(form, "Text3"), "5.1");
        const QImage ordinary = Box(form, "Text7")->grab().toImage();
        QCOMPARE(Box(form, "Text7")->fontMetrics().horizontalAdvance("2.5"),
                 form->fontMetrics().horizontalAdvance("2.5"));
        RetypeText(Box(form, "Text3"), "0.00001");
        QVERIFY(ShowsPosition(Box(form, "Text7"), 0));
        RetypeText(Box(form, "Text3"), "5.1");
        QCOMPARE(Box(form, "Text7")->grab().toImage(), ordinary);
    }

    // The text before the last key still converts, and the last key brings the failure, so there
    // are outputs to compare before and after.
    void failureIsReportedAndChangesNoOutput_data()
    {
        QTest::addColumn<QString>("thermistor");
        QTest::addColumn<QString>("pullUpBeforeLastKey");
        QTest::addColumn<QString>("lastKey");
        QTest::addColumn<QString>("named");

        // clang-format off
        QTest::newRow("pull-up -10, thermistor 10: division by zero") << "10" << "-1" << "0" << "除数为零";
        // -9.9 gives 255 * 10 / 0.1 = 25500, which is still accepted. The last 9 makes it -9.99,
        // and 255 * 10 / 0.01 = 255000 is too large for a code.
        QTest::newRow("pull-up -9.99, thermistor 10: code overflow") << "10" << "-9.9" << "9" << "溢出：转换结果";
        // An empty last key stands for Backspace: deleting the 5 leaves both boxes empty, hence
        // zero.
        QTest::newRow("both empty: 0 / 0 overflow") << "" << "5" << "" << "溢出：上拉电阻和热敏电阻的阻值都是零";
        // 1E40 is an ordinary double; one more 0 makes it 1E400, past the largest double of about
        // 1.8E308.
        QTest::newRow("pull-up 1E400: beyond the doubles") << "10" << "1E40" << "0" << "溢出：数值太大";
        // clang-format on
    }

    void failureIsReportedAndChangesNoOutput()
    {
        QFETCH(QString, thermistor);
        QFETCH(QString, pullUpBeforeLastKey);
        QFETCH(QString, lastKey);
        QFETCH(QString, named);

        if (!thermistor.isEmpty())
            RetypeText(Box(form, "Text3"), thermistor);
        RetypeText(Box(form, "Text2"), pullUpBeforeLastKey);
        const QStringList before = Texts(form, OutputBoxes);
        // No failure may have come from the texts on the way, so the single one counted below
        // belongs to the last key.
        QCOMPARE(env->failures, QStringList());

        if (lastKey.isEmpty())
            QTest::keyClick(Box(form, "Text2"), Qt::Key_Backspace);
        else
            QTest::keyClicks(Box(form, "Text2"), lastKey);

        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains(named), qPrintable(env->failures.front()));
        // The input itself is not rolled back: the text that caused the failure stays in the box.
        QCOMPARE(Box(form, "Text2")->text(),
                 lastKey.isEmpty() ? pullUpBeforeLastKey.chopped(1) : pullUpBeforeLastKey + lastKey);
        const QStringList after = Texts(form, OutputBoxes);
        QCOMPARE(after, before);

        // The program goes on: the window stays and the next edit computes again.
        QCOMPARE(env->endings, 0);
        QCOMPARE(TheProgram().LoadedForm<Form1>(), form);
        QVERIFY(form->isVisible());
        RetypeText(Box(form, "Text2"), QStringLiteral("10"));
        RetypeText(Box(form, "Text3"), QStringLiteral("10"));
        QCOMPARE(Box(form, "Text6")->text(), QStringLiteral(" 128"));
        // Still the one failure from before, so the retyping above added none.
        QCOMPARE(env->failures.size(), 1);
    }

    void outputAndTemperatureBoxesTakeTypingAndTriggerNothing()
    {
        RetypeText(Box(form, "Text3"), QStringLiteral("10"));
        const QStringList all{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
        for (const QString& name : OutputBoxes) {
            // Taken anew for each box, as the boxes handled earlier keep their 77. Only the box
            // being typed into may differ afterwards.
            QStringList expected = Texts(form, all);
            expected[all.indexOf(name)] = QStringLiteral("77");
            RetypeText(Box(form, name), QStringLiteral("77"));
            QCOMPARE(Texts(form, all), expected);
        }
        QCOMPARE(env->failures, QStringList());
    }

    void enterAndEscapeDoNothing()
    {
        RetypeText(Box(form, "Text3"), QStringLiteral("10"));
        QTest::keyClick(Box(form, "Text3"), Qt::Key_Return);
        QTest::keyClick(Box(form, "Text3"), Qt::Key_Escape);
        QCOMPARE(Box(form, "Text3")->text(), QStringLiteral("10"));
        QCOMPARE(TheProgram().LoadedForm<Form1>(), form);
        QVERIFY(form->isVisible());
    }

    void firstFocusIsThePictureBoxWhereKeysChangeNothing()
    {
        auto* picture = Find<PictureBox>(form, "Picture1");
        // The keys below go to the picture box, which has the focus; none of them may end up in a
        // text box.
        QCOMPARE(QApplication::focusWidget(), picture);
        QTest::keyClicks(picture, QStringLiteral("12a"));
        QTest::keyClick(picture, Qt::Key_Return);
        QCOMPARE(Box(form, "Text1")->text(), QStringLiteral("5"));
        QCOMPARE(Box(form, "Text2")->text(), QStringLiteral("5.1"));
        for (const char* name : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8"})
            QVERIFY(Box(form, name)->text().isEmpty());
    }

    void tabFollowsTheTabIndexes()
    {
        // Starts with the control after Picture1, which has the focus at first, and ends with
        // Picture1. Thirteen steps therefore make one full round, and a step back from there
        // reaches Command4.
        const QStringList order{"Text1", "Text2", "Text4",    "Text3",    "Command2", "Text5",   "Text6",
                                "Text7", "Text8", "Command1", "Command3", "Command4", "Picture1"};
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command4"));
    }

    void labelsLieBeneathTheOtherControls()
    {
        // Qt stacks sibling widgets in the order of this list, later ones on top. All labels must
        // therefore come before the first control of another kind.
        const QObjectList children = form->children();
        qsizetype lastLabel = -1, firstOther = children.size();
        for (qsizetype i = 0; i < children.size(); ++i) {
            if (!children[i]->isWidgetType())
                continue;
            if (qobject_cast<QLabel*>(children[i]))
                lastLabel = i;
            else
                firstOther = std::min(firstOther, i);
        }
        QVERIFY(lastLabel < firstOther);

        // The hidden members lie wholly inside the picture box.
        const QRect picture = Find<QWidget>(form, "Picture1")->geometry();
        for (const char* name : {"Label10_1", "Label11_1"}) {
            QVERIFY(picture.contains(Find<QLabel>(form, name)->geometry()));
            // childAt returns the topmost visible child at a point, so Picture1 shows that the
            // label does not come through there.
            QCOMPARE(form->childAt(Find<QLabel>(form, name)->geometry().center())->objectName(),
                     QStringLiteral("Picture1"));
        }
    }

    void sketchIsDrawnOverThePhotograph()
    {
        QCOMPARE(CircuitLines().size(), std::size_t{20});
        QCOMPARE(CircuitRectangles().size(), std::size_t{4});

        auto* picture = Find<PictureBox>(form, "Picture1");
        const QImage image = picture->grab().toImage();
        const QPoint inner = picture->InnerOrigin();
        const QRgb ink = picture->palette().color(QPalette::WindowText).rgb();
        // Reads the pixel at a point given in twips from the inner corner of the picture box. The
        // mask drops the alpha byte, so that only the colours are compared.
        auto at = [&](int xTwips, int yTwips) {
            return image.pixel(inner + QPoint(TwipsToPixels(xTwips), TwipsToPixels(yTwips))) & 0xffffff;
        };
        // The sea is turquoise, where a box without its picture would be grey.
        const QRgb sea = at(3000, 3600);
        QVERIFY(qGreen(sea) > qRed(sea) + 20 && qBlue(sea) > qRed(sea) + 20);
        for (const SketchLine& line : CircuitLines()) {
            // Each end is converted to pixels before the middle is taken, so rounding follows the
            // ends of the line.
            const int x = (TwipsToPixels(line.x1) + TwipsToPixels(line.x2)) / 2;
            const int y = (TwipsToPixels(line.y1) + TwipsToPixels(line.y2)) / 2;
            // Slanting lines are skipped, since their rounded middle may lie beside the drawn
            // pixels.
            if (line.x1 == line.x2 || line.y1 == line.y2)
                QVERIFY2((image.pixel(inner + QPoint(x, y)) & 0xffffff) == (ink & 0xffffff), line.name);
        }
        for (const SketchRectangle& r : CircuitRectangles()) {
            // Halfway down the left edge there must be ink, which shows that the outline is drawn.
            QVERIFY2(at(r.left, r.top + r.height / 2) == (ink & 0xffffff), r.name);
            // Outlines only: the photograph shows inside.
            QVERIFY2(at(r.left + 30, r.top + 30) != (ink & 0xffffff), r.name);
        }
    }

    void sketchStandsOutInLightAndDarkThemes()
    {
        auto* picture = Find<PictureBox>(form, "Picture1");
        // A light theme with black ink and a dark one with nearly white ink. For black, whose grey
        // value is 0, the background must be brighter than 100; for the light ink, with 237, it
        // must be darker than 137.
        for (const auto& [background, ink] : {std::pair{0xefefef, 0x000000}, {0x353535, 0xeeeeec}}) {
            QPalette theme{QColor(background)};
            theme.setColor(QPalette::WindowText, QColor(ink));
            // The picture box takes the palette over from the form, and grab then paints it with
            // the new colours.
            form->setPalette(theme);
            const QImage image = picture->grab().toImage();
            // Down the left edge, beside the wires: sky, sea and beach.
            for (int y = 5; y < image.height() - 5; ++y)
                QVERIFY(qAbs(qGray(image.pixel(20, y)) - qGray(ink)) > 100);
        }
    }

    void frameHasItsCaptionInTheTopEdgeOfAnEtchedBorder()
    {
        auto* frame = Find<QWidget>(form, "Frame1");
        const QImage image = frame->grab().toImage();
        // A point near the right end, clear of the caption and at half its height, where the top
        // edge runs. An etched line is a dark row with a light one directly below it.
        const QPoint besideCaption(frame->width() - 10, frame->fontMetrics().height() / 2);
        QCOMPARE(image.pixel(besideCaption), frame->palette().dark().color().rgb());
        QCOMPARE(image.pixel(besideCaption + QPoint(0, 1)), frame->palette().light().color().rgb());
    }

    void exitClosesEveryWindowAndEnds()
    {
        // A second window is opened, so that the button has more to close than its own form. The
        // program must still end just once.
        OpenByHandler<Form2>();
        QVERIFY(TheProgram().LoadedForm<Form2>());
        ClickButton(form, "退出");
        QVERIFY(!TheProgram().LoadedForm<Form1>());
        QVERIFY(!TheProgram().LoadedForm<Form2>());
        QCOMPARE(env->endings, 1);
        form = nullptr;
    }

    void closeBoxOfTheLastWindowEnds()
    {
        // With no other window open, closing this one has to end the program, without the exit
        // button.
        form->close();
        QVERIFY(!TheProgram().LoadedForm<Form1>());
        QCOMPARE(env->endings, 1);
        form = nullptr;
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
