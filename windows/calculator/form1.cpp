#include "windows/calculator/form1.h"

#include <QFont>
#include <QPainter>
#include <QPushButton>

#include "app/run_state.h"
#include "calc/checked_int16.h"
#include "calc/conversion.h"
#include "store/thermistor_db.h"
#include "windows/calculator/circuit_sketch.h"
#include "windows/calculator/form1_layout.h"
#include "windows/entry/form2.h"
#include "windows/pictures.h"
#include "windows/toolkit/fonts.h"
#include "windows/toolkit/picture_box.h"
#include "windows/toolkit/program.h"
#include "windows/toolkit/text_box.h"

Form1::Form1() : FormWindow(QStringLiteral("热敏电阻 A/D 计算"))
{
    // The boxes show digits, which need no shaping; skipping it halves the cost of each row that a
    // table step passes through Text8 and Text3. The controls without a font of their own inherit it.
    QFont font = SongFont(15, true, true);
    font.setStyleStrategy(QFont::PreferNoShaping);
    setFont(font);
    setBackgroundRole(QPalette::Button);
    setWindowIcon(ProgramIcon());
    BuildControls(Form1Layout());

    Picture1 = Control<PictureBox>("Picture1");
    Text1 = Control<TextBox>("Text1");
    Text2 = Control<TextBox>("Text2");
    Text3 = Control<TextBox>("Text3");
    Text4 = Control<TextBox>("Text4");
    Text5 = Control<TextBox>("Text5");
    Text6 = Control<TextBox>("Text6");
    Text7 = Control<TextBox>("Text7");
    Text8 = Control<TextBox>("Text8");
    Command1 = Control<QPushButton>("Command1");
    Command2 = Control<QPushButton>("Command2");
    Command3 = Control<QPushButton>("Command3");
    Command4 = Control<QPushButton>("Command4");

    Picture1->SetPicture(SeaPhotograph());
    Picture1->SetOverlay([this](QPainter& painter) { DrawCircuitSketch(painter, Picture1->palette()); });
    for (TextBox* output : {Text4, Text5, Text6, Text7})
        output->KeepTextWhole();

    // Connected after the layout texts are in place: those are no change.
    for (TextBox* input : {Text1, Text2, Text3})
        ConnectHandler(input, &TextBox::textChanged, this, [this] { InputChange(); });
    ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    ConnectHandler(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
    ConnectHandler(Command3, &QPushButton::clicked, this, [this] { Command3Click(); });
    ConnectHandler(Command4, &QPushButton::clicked, this, [this] { Command4Click(); });
}

void Form1::Load()
{
    Module1::RecordTarget = 1;
    Module1::RecordCounter = 1;
    ShowTableRecord(Module1::RecordCounter, Module1::RecordTarget);
}

void Form1::InputChange()
{
    const ConversionTexts result =
        RecomputeConversion(Text1->text().toStdString(), Text2->text().toStdString(), Text3->text().toStdString());
    Text6->SetText(QString::fromStdString(result.Code));
    Text7->SetText(QString::fromStdString(result.Voltage));
    if (result.HighDigit)
        Text5->SetText(QString::fromStdString(*result.HighDigit));
    if (result.LowDigit)
        Text4->SetText(QString::fromStdString(*result.LowDigit));
}

// "上一记录": on to the next row of the file.
void Form1::Command1Click()
{
    Module1::RecordCounter = 1;
    Module1::RecordTarget = CheckedAdd16(Module1::RecordTarget, +1);
    ShowTableRecord(Module1::RecordCounter, Module1::RecordTarget);
}

// "退出"
void Form1::Command2Click()
{
    TheProgram().End();
}

// "下一记录": back to the row before.
void Form1::Command3Click()
{
    Module1::RecordCounter = 1;
    Module1::RecordTarget = CheckedAdd16(Module1::RecordTarget, -1);
    ShowTableRecord(Module1::RecordCounter, Module1::RecordTarget);
}

// "详细资料"
void Form1::Command4Click()
{
    if (Module1::ScreenState == Screen::Skipped)
        return;
    if (Module1::SelectionFlag == Selection::ModelChosen)
        Module1::SelectionFlag = Selection::DetailsAsked;
    Module1::ScreenState = Screen::Details;
    TheProgram().OpenForm<Form2>();
}

// Reads from the start of the file each time: rows appended since the last step are seen. Every
// row passes through the boxes, so the conversion runs for each one on the way to the target.
void Form1::ShowTableRecord(std::int16_t& counter, const std::int16_t& target)
{
    if (Module1::TableMode != TableUse::InUse)
        return;
    ReadTableRows(Module1::TableFileName, [&](const TableRow& row, std::uint64_t) {
        Text8->SetText(QString::fromStdString(row.Temperature));
        TheProgram().RunRethrowingFailure([&] { Text3->SetText(QString::fromStdString(row.Resistance)); });
        if (counter == target)
            return Visit::Stop;
        counter = CheckedAdd16(counter, 1);
        return Visit::GoOn;
    });
}
