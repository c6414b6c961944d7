/*
 * Marks the run as started, then opens the start window through the program.
 */
#include "app/module1.h"

#include "app/run_state.h"
#include "windows/start/form3.h"
#include "windows/toolkit/program.h"

namespace Module1 {

void Main()
{
    ScreenState = Screen::Started;
    TheProgram().OpenForm<Form3>();
}

}  // namespace Module1
