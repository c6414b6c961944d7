/*
 * Drives the start window as a user would and checks its texts, drawing, focus order and the ways
 * out of it. Qt Test runs init and cleanup around each test, and init builds a new environment
 * before it starts the program, so a test begins with the start window open. Checks read the
 * widgets by object name, the run state in Module1, and the failures and endings that the
 * environment has collected. The last test leaves the program aside and exercises a bare ListBox.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/run_state.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/calculator/form1.h"
#include "windows/pictures.h"
#include "windows/start/form3.h"
#include "windows/toolkit/list_box.h"
#include "windows/toolkit/program.h"

namespace {

// The runs of blanks inside this text are part of what is checked, so reformatting the literal
// breaks two tests.
const QString Instructions = QStringLiteral(
    " 本程序专为用热敏电阻进行A/D转换而作。            如果没有现成的热敏电阻的库，你可以不建立库，直接进行运算- 按“跳过”键                 不过，为了以后用起来方便，希望你还是建立一个热敏电阻的数据库（请费点时间，输入一热敏电阻的电阻值-温度的分度表。）  ----按“新建数据库”");

}  // namespace

class Form3Test : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    // Points to a window the program manages. Tests that close the window set it back to null,
    // since it must not be used after that.
    Form3* form = nullptr;

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init()
    {
        // The environment has to exist before StartProgram, because the program start already runs
        // under it.
        env = std::make_unique<WindowTestEnvironment>();
        form = StartProgram();
        QVERIFY(form);
    }
    void cleanup()
    {
        form = nullptr;
        env.reset();
    }

    void mainOpensTheStartWindow()
    {
        // State 1 with mode 0 and flag 0 is the starting point. Skipping later moves the state to
        // 3 and the mode to 2.
        QCOMPARE(int(Module1::ScreenState), 1);
        QCOMPARE(int(Module1::TableMode), 0);
        QCOMPARE(int(Module1::SelectionFlag), 0);
        QVERIFY(!TheProgram().LoadedForm<Form1>());
        QCOMPARE(form->windowTitle(), QStringLiteral("澄衡   热敏电阻"));
        QCOMPARE(env->failures, QStringList());
        QCOMPARE(env->endings, 0);
        SaveGrab(form, QStringLiteral("Form3"));
    }

    void layoutTexts()
    {
        QCOMPARE(Box(form, "Text1")->text(), QStringLiteral("欢迎使用邬坤程序。"));
        QCOMPARE(Find<QPushButton>(form, "Command2")->text(), QStringLiteral("跳过"));
        QCOMPARE(Find<QPushButton>(form, "Command1")->text(), QStringLiteral("新建数据库"));
        QCOMPARE(Find<QLabel>(form, "Label2")->text(), QStringLiteral("热敏电阻的数据库"));
        auto* list = Find<QListWidget>(form, "List1");
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());
    }

    void instructionsKeepEveryCharacter()
    {
        auto* label = Find<QLabel>(form, "Label1");
        QCOMPARE(label->text(), Instructions);
        // Counted in code points through toUcs4, so the number does not depend on how the text is
        // encoded in memory.
        QCOMPARE(label->text().toUcs4().size(), 157);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
    }

    void instructionsDrawTheirRunsOfBlanks()
    {
        auto* label = Find<QLabel>(form, "Label1");
        const QImage drawn = label->grab().toImage();
        // Setting the same text again must give the same picture. This shows that grabs are
        // repeatable, so the difference found below can come only from the blanks.
        label->setText(Instructions);
        QCOMPARE(label->grab().toImage(), drawn);
        // A label that collapsed the runs would draw this text just the same.
        label->setText(" " + Instructions.simplified());
        QVERIFY(label->grab().toImage() != drawn);
    }

    void landscapeIsDrawnFromTheTopLeft()
    {
        // Both pictures are brought to the same pixel format, as QImage compares unequal when the
        // formats differ. The grabbed area starts at 0,0 and has the photograph's size, so a
        // shifted or scaled picture fails.
        const QImage landscape = LandscapePhotograph().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(form->grab(landscape.rect()).toImage().convertToFormat(QImage::Format_RGB32), landscape);
    }

    void firstFocusAndTabOrder()
    {
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            // The focus widget is looked up anew for each key, since every Tab moves it. Four
            // steps from Command1 lead back to Command1, which proves the cycle is closed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Command2", "List1", "Text1", "Command1"}));
    }

    void welcomeBoxTakesTypingAndChangesNothing()
    {
        QTest::keyClicks(Box(form, "Text1"), QStringLiteral("abc"));
        QCOMPARE(int(Module1::ScreenState), 1);
        QCOMPARE(int(Module1::TableMode), 0);
        QVERIFY(TheProgram().LoadedForm<Form3>());
        QVERIFY(!TheProgram().LoadedForm<Form1>());
    }

    void skipOpensThePlainCalculator()
    {
        ClickButton(form, "跳过");

        QVERIFY(!TheProgram().LoadedForm<Form3>());
        Form1* calculator = ShownForm<Form1>();
        QVERIFY(calculator);
        QCOMPARE(int(Module1::TableMode), 2);
        QCOMPARE(int(Module1::ScreenState), 3);
        QCOMPARE(Box(calculator, "Text1")->text(), QStringLiteral("5"));
        QCOMPARE(Box(calculator, "Text2")->text(), QStringLiteral("5.1"));
        QVERIFY(Box(calculator, "Text6")->text().isEmpty());
        QCOMPARE(env->endings, 0);
        QCOMPARE(env->failures, QStringList());
        // The start window is already unloaded here, and the rest of the test works on the
        // calculator alone.
        form = nullptr;

        // A digit behind the "5" computes at once; an empty thermistor box reads as zero.
        QTest::mouseClick(Box(calculator, "Text1"), Qt::LeftButton);
        // The click may put the cursor on either side of the "5". End makes sure the digit lands
        // behind it and gives "51".
        QTest::keyClick(Box(calculator, "Text1"), Qt::Key_End);
        QTest::keyClick(Box(calculator, "Text1"), Qt::Key_1);
        QCOMPARE(Box(calculator, "Text6")->text(), QStringLiteral(" 0"));
        QCOMPARE(Box(calculator, "Text4")->text(), QStringLiteral(" 0"));
    }

    void closeBoxEndsTheProgram()
    {
        form->close();
        QVERIFY(!TheProgram().LoadedForm<Form3>());
        QVERIFY(!TheProgram().LoadedForm<Form1>());
        QCOMPARE(env->endings, 1);
        QCOMPARE(int(Module1::ScreenState), 1);
        // Closing leaves the data folder as it was: "remin" is its only file.
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"remin"});
        form = nullptr;
    }

    void listReportsEveryDoubleClick_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("onTheItem");
        QTest::newRow("empty list") << 0 << false;
        QTest::newRow("on an item") << 2 << true;
        QTest::newRow("below the last item") << 2 << false;
    }

    void listReportsEveryDoubleClick()
    {
        QFETCH(int, items);
        QFETCH(bool, onTheItem);
        ListBox list;
        list.resize(193, 120);
        for (int i = 0; i < items; ++i)
            list.addItem(QStringLiteral("MF52-%1").arg(i));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy spy(&list, &ListBox::DoubleClicked);
        // The second point lies 3 pixels above the lower edge of the viewport, which two rows in a
        // box 120 high do not reach.
        const QPoint where =
            onTheItem ? list.visualItemRect(list.item(0)).center() : QPoint(5, list.viewport()->height() - 3);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, where);
        // One signal is expected in all three cases, even where no item lies under the mouse.
        QCOMPARE(spy.count(), 1);
        // The row is tested first because item(0) is null in an empty list. There currentRow() is
        // -1 and the second half is not evaluated.
        QCOMPARE(list.currentRow() == 0 && list.item(0)->isSelected(), onTheItem);
    }
};

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
