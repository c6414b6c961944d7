/*
 * Runs the entry window, which takes a thermistor's seven fields and then the rows of its table,
 * or shows a stored record when it loads. Enter leads from box to box; in Text7 it also stores the
 * record, and in Text9 it stores one row and steps the temperature in Text8. Command3 closes the
 * window and goes on to Form1. The run state in Module1 decides what Load reads and takes over the
 * table's file name once a row is stored.
 */
#include "windows/entry/form2.h"

#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <optional>
#include <utility>

#include "app/run_state.h"
#include "store/thermistor_db.h"
#include "windows/calculator/form1.h"
#include "windows/entry/form2_layout.h"
#include "windows/entry/temperature_step.h"
#include "windows/failure_report.h"
#include "windows/pictures.h"
#include "windows/toolkit/key_events.h"
#include "windows/toolkit/picture_box.h"
#include "windows/toolkit/program.h"
#include "windows/toolkit/text_box.h"

namespace {

std::string Utf8(const TextBox* box)
{
    return box->text().toStdString();
}

}  // namespace

Form2::Form2() : FormWindow(QStringLiteral("热敏电阻       澄衡"))
{
    SetBackgroundPicture(EntryBackground());
    // Must come before the lookups below, which find the controls by the names in the layout rows.
    BuildControls(Form2Layout());

    Text1 = Control<TextBox>("Text1");
    Text2 = Control<TextBox>("Text2");
    Text3 = Control<TextBox>("Text3");
    Text4 = Control<TextBox>("Text4");
    Text5 = Control<TextBox>("Text5");
    Text6 = Control<TextBox>("Text6");
    Text7 = Control<TextBox>("Text7");
    Text8 = Control<TextBox>("Text8");
    Text9 = Control<TextBox>("Text9");
    Picture1 = Control<PictureBox>("Picture1");
    Command3 = Control<QPushButton>("Command3");

    Picture1->SetPicture(EntryPhotograph());

    OnKeyUp(Text1, [this](std::int16_t key) { EnterMovesTo(Text2, key); });
    OnKeyUp(Text2, [this](std::int16_t key) { EnterMovesTo(Text3, key); });
    OnKeyUp(Text3, [this](std::int16_t key) { EnterMovesTo(Text4, key); });
    OnKeyUp(Text4, [this](std::int16_t key) { EnterMovesTo(Text5, key); });
    OnKeyUp(Text5, [this](std::int16_t key) { EnterMovesTo(Text6, key); });
    OnKeyUp(Text6, [this](std::int16_t key) { EnterMovesTo(Text7, key); });
    OnKeyUp(Text7, [this](std::int16_t key) { Text7KeyUp(key); });
    OnKeyUp(Text8, [this](std::int16_t key) { Text8KeyUp(key); });
    OnKeyPress(Text9, [this](int character) { Text9KeyPress(character); });
    ConnectHandler(Command3, &QPushButton::clicked, this, [this] { Command3Click(); });
}

// With a model chosen the read stops at SelectedIndex; otherwise it runs to the end, each record
// replacing the one before. In other run states the boxes keep their layout texts.
void Form2::Load()
{
    const bool modelChosen = Module1::SelectionFlag == Selection::DetailsAsked;
    if (!modelChosen && Module1::ScreenState != Screen::Details)
        return;

    // The chosen record, or else the last one read, also when the read fails part-way.
    ThermistorRecord record;
    // Declared after record, so it runs before record is destroyed, on a normal return and on a
    // throw alike.
    const auto showRecord = qScopeGuard([&] { ShowRecord(record); });
    try {
        ReadThermistorRecords([&](const ThermistorRecord& next, std::uint64_t number) {
            record = next;
            // std::cmp_equal compares by value whatever the signedness, so an index of -1 equals
            // no record number.
            return modelChosen && std::cmp_equal(number, Module1::SelectedIndex) ? Visit::Stop : Visit::GoOn;
        });
    } catch (const FileMissing&) {
        // With no model chosen, it may well be that nothing is stored yet.
        if (modelChosen)
            throw;
    }
}

void Form2::EnterMovesTo(TextBox* next, std::int16_t keyCode)
{
    if (keyCode == EnterKeyCode)
        next->setFocus();
}

void Form2::Text7KeyUp(std::int16_t keyCode)
{
    if (keyCode != EnterKeyCode)
        return;
    // Stored before the focus moves: if the append throws, the focus stays in Text7.
    AppendThermistorRecord(RecordOfBoxes());
    Text8->setFocus();
}

void Form2::Text8KeyUp(std::int16_t keyCode)
{
    if (IsDigitKeyCode(keyCode))
        return;
    // A key code that is neither a digit's nor Enter's empties the whole box, not just the last
    // character.
    if (keyCode == EnterKeyCode)
        Text9->setFocus();
    else
        Text8->clear();
}

void Form2::Text9KeyPress(int character)
{
    if (character != EnterCharacter)
        return;
    const std::string tableFileName = TableFileNameFor(Utf8(Text7));
    // Checked before the row goes to disk: a row is stored with the temperature stepped, or not at all.
    const std::optional<QString> next = NextTemperature(Text8->text(), QLocale::system());
    if (!next)
        throw TemperatureNotANumber();
    AppendTableRow(tableFileName, {Utf8(Text8), Utf8(Text9)});

    // Reached only when the append has returned, so a failed one leaves both texts for another
    // try. After a row for 25, Text8 shows 26 and Text9 is empty.
    Text8->SetText(*next);
    Text9->clear();
    Text9->setFocus();
    Module1::TableFileName = tableFileName;
}

// "输入完毕"
void Form2::Command3Click()
{
    // Nothing below may touch a member of this form, which is being unloaded.
    TheProgram().UnloadForm(this);
    // Both values are set before Form1 opens, so code that runs during its opening sees them.
    Module1::ScreenState = Screen::EntryFinished;
    Module1::TableMode = TableUse::InUse;
    TheProgram().OpenForm<Form1>();
}

ThermistorRecord Form2::RecordOfBoxes() const
{
    // Filled by position: the boxes must stay in the order of ThermistorRecord's members.
    return {Utf8(Text1), Utf8(Text2), Utf8(Text3), Utf8(Text4), Utf8(Text5), Utf8(Text6), Utf8(Text7)};
}

void Form2::ShowRecord(const ThermistorRecord& record)
{
    Text1->SetText(QString::fromStdString(record.Maker));
    Text2->SetText(QString::fromStdString(record.ContactAddress));
    Text3->SetText(QString::fromStdString(record.Postcode));
    Text4->SetText(QString::fromStdString(record.Telephone));
    Text5->SetText(QString::fromStdString(record.ContactPerson));
    Text6->SetText(QString::fromStdString(record.NominalResistance));
    Text7->SetText(QString::fromStdString(record.Model));
}
