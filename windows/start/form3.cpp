/*
 * Builds the start window from its layout table and fills its list with the stored models. Each of
 * the three handlers records the user's choice in Module1, then unloads this window and opens the
 * next: Form2 for a new entry, Form1 otherwise.
 */
#include "windows/start/form3.h"

#include <QPushButton>
#include <cstdint>
#include <limits>

#include "app/run_state.h"
#include "calc/checked_int16.h"
#include "store/thermistor_db.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2.h"
#include "windows/failure_report.h"
#include "windows/pictures.h"
#include "windows/start/form3_layout.h"
#include "windows/toolkit/list_box.h"
#include "windows/toolkit/program.h"

namespace {

// Item numbers are 16-bit, as is the run state's SelectedIndex.
constexpr int MostItems = std::numeric_limits<std::int16_t>::max();

}  // namespace

Form3::Form3() : FormWindow(QStringLiteral("澄衡   热敏电阻"))
{
    SetBackgroundPicture(LandscapePhotograph());
    BuildControls(Form3Layout());

    // Control casts without a check, so each type must match the row's kind in Form3Layout, and
    // BuildControls must have filled the map before.
    List1 = Control<ListBox>("List1");
    Command1 = Control<QPushButton>("Command1");
    Command2 = Control<QPushButton>("Command2");

    ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    ConnectHandler(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
    ConnectHandler(List1, &ListBox::DoubleClicked, this, [this] { List1DblClick(); });
}

void Form3::Load()
{
    try {
        ReadThermistorRecords([this](const ThermistorRecord& record, std::uint64_t) {
            // Tested before adding, so the list stops at 32767 items and its count still fits the
            // 16-bit cast in List1DblClick.
            if (List1->count() == MostItems)
                throw TooManyModels();
            List1->addItem(QString::fromStdString(record.Model));
            return Visit::GoOn;
        });
    } catch (const FileMissing&) {
        // No "remin" yet is a database without records: the first append creates the file.
    }
}

// "新建数据库"
void Form3::Command1Click()
{
    Module1::TableMode = TableUse::NoTable;
    Module1::ScreenState = Screen::NewEntry;
    TheProgram().UnloadForm(this);
    TheProgram().OpenForm<Form2>();
}

// "跳过"
void Form3::Command2Click()
{
    Module1::TableMode = TableUse::NoTable;
    Module1::ScreenState = Screen::Skipped;
    TheProgram().UnloadForm(this);
    TheProgram().OpenForm<Form1>();
}

void Form3::List1DblClick()
{
    const auto count = static_cast<std::int16_t>(List1->count());
    // Runs from the last item to the first without stopping at a match, so the lowest selected
    // index would win if several were selected. An empty list starts at -1: the loop is skipped,
    // Module1 keeps its values, and Form1 still opens.
    for (std::int16_t i = CheckedAdd16(count, -1); i >= 0; --i) {
        if (!List1->item(i)->isSelected())
            continue;
        Module1::SelectedModel = List1->item(i)->text().toStdString();
        Module1::TableFileName = TableFileNameFor(Module1::SelectedModel);
        Module1::SelectedIndex = i;
        Module1::TableMode = TableUse::InUse;
        Module1::SelectionFlag = Selection::ModelChosen;
    }
    TheProgram().UnloadForm(this);
    TheProgram().OpenForm<Form1>();
}
