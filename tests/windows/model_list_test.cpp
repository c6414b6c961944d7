/*
 * Checks the list of models in the start window, from reading "remin" to the calculator that a
 * double-click opens. Tests first write the database and the tables, then start the program,
 * because the list is filled as the window loads. A double-click on an item stores the choice in
 * Module1, from which the table's file name follows, and opens the calculator. With nothing
 * selected the run state stays untouched and the calculator opens empty. Unreadable files have to
 * produce one report each without ending the program.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <set>

#include "app/run_state.h"
#include "store/thermistor_db.h"
#include "tests/windows/support/controls.h"
#include "tests/windows/support/environment.h"
#include "windows/calculator/form1.h"
#include "windows/start/form3.h"
#include "windows/toolkit/list_box.h"
#include "windows/toolkit/program.h"

namespace {

// Adds to the file in the given order, so the position in the list is also the item number. An
// empty list writes nothing and does not create the file.
void WriteRecords(const QStringList& models)
{
    for (const QString& model : models)
        AppendThermistorRecord({"甲厂", "", "", "", "", "10", model.toStdString()});
}

// Row 1 of each model's table names the model, so the calculator shows which table it read.
void WriteTables(const QStringList& models)
{
    // The set drops repeated models. Since rows are appended, a duplicate would otherwise get a
    // second row in its table.
    for (const QString& model : std::set<QString>(models.begin(), models.end()))
        AppendTableRow(TableFileNameFor(model.toStdString()), {"t-" + model.toStdString(), "10"});
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// One record as raw bytes, with only the seventh field, the model, filled in. It lets a test
// compose files that the normal writing code would not produce.
QByteArray RecordLine(const QByteArray& model)
{
    return Line({"", "", "", "", "", "", model});
}

}  // namespace

class ModelListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowTestEnvironment> env;
    Form3* form = nullptr;
    ListBox* list = nullptr;

    // Called by the tests themselves and not by init, because the files must be in place before
    // the program starts.
    void startProgram()
    {
        form = StartProgram();
        QVERIFY(form);
        list = Find<ListBox>(form, "List1");
    }

    // A point near the lower edge of the viewport. It is blank only while the list is short enough
    // not to reach it.
    QPoint belowTheItems() const { return {5, list->viewport()->height() - 3}; }

    // The start window is gone and the calculator shows in its place.
    void verifyCalculatorShown()
    {
        QVERIFY(!TheProgram().LoadedForm<Form3>());
        QVERIFY(ShownForm<Form1>());
    }

    // An index of 0 could also mean that the first item was chosen. The mode and the flag tell the
    // two apart, as a choice sets them to 1 and 10.
    void verifyRunStateUntouched()
    {
        QCOMPARE(int(Module1::TableMode), 0);
        QCOMPARE(int(Module1::SelectionFlag), 0);
        QCOMPARE(Module1::SelectedIndex, std::int16_t{0});
        QCOMPARE(Module1::SelectedModel, std::string());
        QCOMPARE(Module1::TableFileName, std::string());
        QCOMPARE(int(Module1::ScreenState), 1);
    }

private slots:
    void initTestCase() { PrepareWindowTests(); }
    void init() { env = std::make_unique<WindowTestEnvironment>(); }
    void cleanup()
    {
        form = nullptr;
        list = nullptr;
        env.reset();
    }

    void loadListsEveryModelInFileOrder_data()
    {
        QTest::addColumn<bool>("reminExists");
        QTest::addColumn<QStringList>("models");

        QTest::newRow("empty remin") << true << QStringList{};
        QTest::newRow("missing remin is an empty database") << false << QStringList{};
        QTest::newRow("file order, unsorted") << true << QStringList{"NTC10K", "MF52", "B57"};
        QTest::newRow("duplicates kept") << true << QStringList{"A", "B", "A"};
        QTest::newRow("empty model is an empty item") << true << QStringList{"A", "", "B"};
        QTest::newRow("a name wider than the list") << true << QStringList{"A", QString(100, 'W')};
        QTest::newRow("Chinese and blanks kept") << true << QStringList{"热敏 一号 ", "  x"};
    }

    void loadListsEveryModelInFileOrder()
    {
        QFETCH(bool, reminExists);
        QFETCH(QStringList, models);

        // The environment supplies a "remin", so it must be removed here for the missing case.
        if (!reminExists)
            QVERIFY(QFile::remove(QStringLiteral("remin")));
        WriteRecords(models);
        startProgram();

        QCOMPARE(Items(list), models);
        QVERIFY(list->selectedItems().isEmpty());
        // Matters for the row with 100 letters: an item wider than the list is cut off and brings
        // up no scroll bar.
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(env->failures, QStringList());
        // Loading must not create the file when it is missing.
        QCOMPARE(QFile::exists(QStringLiteral("remin")), reminExists);
        verifyRunStateUntouched();
    }

    void unreadableReminIsReportedAndTheListKeepsWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("remin");  // empty: a folder named "remin"
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("lastItem");
        QTest::addColumn<QString>("named");

        // clang-format off
        QTest::newRow("remin is a folder") << QByteArray() << 0 << QString() << "无法读取文件“remin”：这是一个文件夹";
        QTest::newRow("remin ends inside record 2")
            << RecordLine("M0") + RecordLine("M1") + "\"\",\"\",\"\"" << 2 << "M1" << "“remin”在第 3 行中途结束";
        QByteArray tooMany;
        // The loop includes 32767 and so writes 32768 records, M0 to M32766 plus one too many. The
        // list keeps 32767 items and the last record causes the overflow.
        for (int i = 0; i <= 32767; ++i)
            tooMany += RecordLine("M" + QByteArray::number(i));
        QTest::newRow("more records than 16-bit item numbers") << tooMany << 32767 << "M32766" << "溢出";
        // clang-format on
    }

    void unreadableReminIsReportedAndTheListKeepsWhatWasRead()
    {
        QFETCH(QByteArray, remin);
        QFETCH(int, items);
        QFETCH(QString, lastItem);
        QFETCH(QString, named);

        // A file of this name would prevent the folder from being made.
        QFile::remove(QStringLiteral("remin"));
        if (remin.isEmpty())
            QVERIFY(QDir().mkdir(QStringLiteral("remin")));
        else
            WriteFileBytes("remin", remin);
        startProgram();

        QCOMPARE(env->failures.size(), 1);
        QVERIFY2(env->failures.front().contains(named), qPrintable(env->failures.front()));
        QVERIFY(form->isVisible());
        QCOMPARE(list->count(), items);
        // An empty list has no last item to compare, and item(-1) would be null.
        if (items > 0)
            QCOMPARE(list->item(items - 1)->text(), lastItem);
        QCOMPARE(env->endings, 0);
    }

    void doubleClickOnAnItemChoosesIt_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<int>("row");

        QTest::newRow("first of two") << QStringList{"A", "B"} << 0;
        QTest::newRow("second of two") << QStringList{"A", "B"} << 1;
        // Rows 0 and 2 carry the same name. The index must be 2, so it has to come from the row
        // and not from a search for the text.
        QTest::newRow("second of two duplicates keeps its own number") << QStringList{"X", "Y", "X"} << 2;
        QTest::newRow("empty model reads WUKUN_") << QStringList{"A", ""} << 1;
        QTest::newRow("Chinese model") << QStringList{"热敏一号"} << 0;
    }

    void doubleClickOnAnItemChoosesIt()
    {
        QFETCH(QStringList, models);
        QFETCH(int, row);

        WriteRecords(models);
        WriteTables(models);
        startProgram();
        DoubleClickItem(list, row);

        const std::string model = models[row].toStdString();
        QCOMPARE(Module1::SelectedModel, model);
        // The prefix is put before the model unchanged, so an empty model gives just "WUKUN_".
        QCOMPARE(Module1::TableFileName, "WUKUN_" + model);
        QCOMPARE(Module1::SelectedIndex, row);
        QCOMPARE(int(Module1::TableMode), 1);
        QCOMPARE(int(Module1::SelectionFlag), 10);
        // Choosing a model leaves the state at 1, while the skip button sets it to 3.
        QCOMPARE(int(Module1::ScreenState), 1);

        verifyCalculatorShown();
        Form1* calculator = TheProgram().LoadedForm<Form1>();
        // The first field of the row carries the model's name, which proves that the right table
        // was read.
        QCOMPARE(Box(calculator, "Text8")->text().toStdString(), "t-" + model);
        // With the value 10 from the table and the preset 5.1, 255 x 10 / (5.1 + 10) is 168.87,
        // which rounds to 169.
        QCOMPARE(Box(calculator, "Text6")->text(), QStringLiteral(" 169"));
        QCOMPARE(Module1::RecordTarget, std::int16_t{1});
        QCOMPARE(env->failures, QStringList());
        QCOMPARE(env->endings, 0);
    }

    void doubleClickWithNothingSelectedOpensThePlainCalculator_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("below the only item") << QStringList{"A"};
    }

    void doubleClickWithNothingSelectedOpensThePlainCalculator()
    {
        QFETCH(QStringList, models);

        WriteRecords(models);
        // The tables exist here as well, so empty boxes in the calculator mean that no table was
        // read, not that none was there.
        WriteTables(models);
        startProgram();
        DoubleClickAt(list, belowTheItems());

        verifyRunStateUntouched();
        verifyCalculatorShown();
        Form1* calculator = TheProgram().LoadedForm<Form1>();
        QCOMPARE(Box(calculator, "Text8")->text(), QString());
        QCOMPARE(Box(calculator, "Text3")->text(), QString());
        QCOMPARE(env->failures, QStringList());
        QCOMPARE(env->endings, 0);
    }

    void choiceFollowsTheSelectionAsItStands()
    {
        WriteRecords({"A", "B"});
        WriteTables({"A", "B"});
        startProgram();
        // Item 1 is selected first; whatever the double-click below the items leaves selected is the choice.
        list->scrollToItem(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(list->item(1)->isSelected());
        // Stays -1 unless the slot finds a selected item at the moment of the double-click. The
        // checks below follow that value and do not assume how Qt treats a click on blank space.
        int selected = -1;
        connect(list, &ListBox::DoubleClicked, this, [&] {
            const QList<QListWidgetItem*> items = list->selectedItems();
            selected = items.isEmpty() ? -1 : list->row(items.front());
        });
        const QPoint below(5, list->viewport()->height() - 1);
        // Makes sure the point really is blank, or the test would only repeat a click on an item.
        QVERIFY(!list->itemAt(below));
        DoubleClickAt(list, below);

        // Mode 1 is expected only if item 1 was still selected. Otherwise the double-click counts
        // as no choice and the mode stays 0.
        QCOMPARE(int(Module1::TableMode), selected == 1 ? 1 : 0);
        if (selected == 1) {
            QCOMPARE(Module1::SelectedIndex, std::int16_t{1});
            QCOMPARE(Module1::SelectedModel, std::string("B"));
        }
        verifyCalculatorShown();
    }

    void chosenModelWithoutATableIsReportedAndTheCalculatorOpens_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("no table rows entered") << "NoRows";
        // The slash turns the name into a path through a folder "WUKUN_a" that does not exist. The
        // name must still be kept and reported as "WUKUN_a/b".
        QTest::newRow("model with a slash") << "a/b";
        QTest::newRow("empty model without a table") << "";
    }

    void chosenModelWithoutATableIsReportedAndTheCalculatorOpens()
    {
        QFETCH(QString, model);

        WriteRecords({model});
        startProgram();
        DoubleClickItem(list, 0);

        // The choice stays recorded although its table cannot be read, and the calculator opens
        // with its row box empty.
        QCOMPARE(int(Module1::TableMode), 1);
        QCOMPARE(Module1::TableFileName, "WUKUN_" + model.toStdString());
        QCOMPARE(env->failures.size(), 1);
        const QString named = QStringLiteral("“WUKUN_%1”").arg(model);
        QVERIFY2(env->failures.front().contains(named), qPrintable(env->failures.front()));
        verifyCalculatorShown();
        Form1* calculator = TheProgram().LoadedForm<Form1>();
        QCOMPARE(Box(calculator, "Text8")->text(), QString());
        QCOMPARE(env->endings, 0);
    }
};

QTEST_MAIN(ModelListTest)
#include "model_list_test.moc"
