/*
 * Runs a window with a list and two buttons: Command1 starts a new entry, while Command2 goes
 * straight to Form1.
 */
#include "windows/form3.h"

#include <QPushButton>

#include "app/run_state.h"
#include "windows/connect_handler.h"
#include "windows/form1.h"
#include "windows/form3_layout.h"
#include "windows/form_registry.h"
#include "windows/list_box.h"
#include "windows/new_entry.h"
#include "windows/pictures.h"

Form3::Form3() : FormWindow(FormName, QStringLiteral("澄衡   热敏电阻"))
{
    SetBackgroundPicture(LandscapePhotograph());
    BuildControls(Form3Layout());

    List1 = Control<ListBox>("List1");
    Command1 = Control<QPushButton>("Command1");
    Command2 = Control<QPushButton>("Command2");

    ConnectHandler(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
    ConnectHandler(Command2, &QPushButton::clicked, this, [this] { Command2Click(); });
    ConnectHandler(List1, &ListBox::DoubleClicked, this, [this] { List1DblClick(); });
}

void Form3::Command1Click()
{
    StartNewEntry();
}

void Form3::Command2Click()
{
    Module1::TableMode = 2;
    // Set before Form1 opens; with this value ShowDetails returns without opening the entry
    // window.
    Module1::ScreenState = 3;
    // The form is only hidden here and deleted later from the event loop, so this handler can
    // still finish.
    UnloadForm<Form3>();
    OpenForm<Form1>();
}
