/*
 * Gives the entry window its name and title; its Load does nothing.
 */
#include "windows/form2.h"

Form2::Form2() : FormWindow(FormName, QStringLiteral("热敏电阻       澄衡"))
{
}

void Form2::Load()
{
}
