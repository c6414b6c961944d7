/*
 * Writes the table mode and screen state before Form3 is unloaded and Form2 opened.
 */
#include "windows/new_entry.h"

#include "app/run_state.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form_registry.h"

void StartNewEntry()
{
    Module1::TableMode = 2;
    Module1::ScreenState = 2;
    UnloadForm<Form3>();
    OpenForm<Form2>();
}
