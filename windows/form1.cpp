/*
 * Runs the calculator window. Text1, Text2 and Text3 are its inputs, and a change in one of them
 * recomputes the conversion and refreshes the outputs in Text4 to Text7. Command2 ends the program
 * and Command4 asks for the stored details. The constructor builds the controls from the layout,
 * finds them by name and connects the handlers last.
 */
#include "windows/form1.h"

#include <QFont>
#include <QPainter>
#include <QPushButton>

#include "calc/conversion.h"
#include "windows/circuit_sketch.h"
#include "windows/connect_handler.h"
#include "windows/details_display.h"
#include "windows/fonts.h"
#include "windows/form1_layout.h"
#include "windows/form_registry.h"
#include "windows/picture_box.h"
#include "windows/pictures.h"
#include "windows/program_end.h"
#include "windows/text_box.h"

Form1::Form1() : FormWindow(FormName, QStringLiteral("热敏电阻 A/D 计算"))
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
    // Captures the form, not a palette, so the sketch takes the colours that Picture1 has when it
    // is drawn.
    Picture1->SetOverlay([this](QPainter& painter) { DrawCircuitSketch(painter, Picture1->palette()); });
    for (TextBox* output : {Text4, Text5, Text6, Text7})
        output->KeepTextWhole();

    // Connected after the layout texts are in place: those are no change.
    ConnectHandler(Text1, &TextBox::textChanged, this, [this] { Text1Change(); });
    ConnectHandler(Text2, &TextBox::textChanged, this, [this] { Text2Change(); });
    ConnectHandler(Text3, &TextBox::textChanged, this, [this] { Text3Change(); });
    ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    ConnectHandler(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
    ConnectHandler(Command3, &QPushButton::clicked, this, [this] { Command3Click(); });
    ConnectHandler(Command4, &QPushButton::clicked, this, [this] { Command4Click(); });
}

// The three change handlers share one recomputation, which reads all three inputs afresh whichever
// box changed.
void Form1::Text1Change()
{
    ApplyConversion();
}

void Form1::Text2Change()
{
    ApplyConversion();
}

void Form1::Text3Change()
{
    ApplyConversion();
}

// The outputs are written only after RecomputeConversion has returned, so if it throws they keep
// their old texts. Writing them starts no further round, because the change handlers are connected
// to the inputs alone.
void Form1::ApplyConversion()
{
    const ConversionTexts result =
        RecomputeConversion(Text1->text().toStdString(), Text2->text().toStdString(), Text3->text().toStdString());
    Text6->SetText(QString::fromStdString(result.Code));
    Text7->SetText(QString::fromStdString(result.Voltage));
    // A digit may be absent from the result; its box then keeps the earlier text and is not
    // cleared.
    if (result.HighDigit)
        Text5->SetText(QString::fromStdString(*result.HighDigit));
    if (result.LowDigit)
        Text4->SetText(QString::fromStdString(*result.LowDigit));
}

void Form1::Command2Click()
{
    // Hides the forms and leaves their deletion to the event loop, so this form still exists while
    // its handler finishes.
    UnloadAllForms();
    EndProgram();
}

void Form1::Command4Click()
{
    // With ScreenState 3 this does nothing, and the click has no effect.
    ShowDetails();
}
