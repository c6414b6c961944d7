/*
 * Holds the one copy of the values the windows share, with their start values.
 */
#include "app/run_state.h"

namespace Module1 {

TableUse TableMode = TableUse::Undecided;
std::int16_t RecordCounter = 0;
std::int16_t RecordTarget = 0;
Screen ScreenState = Screen::NotStarted;
std::int16_t SelectedIndex = 0;
Selection SelectionFlag = Selection::None;
std::string TableFileName;
std::string SelectedModel;

// Repeats the initial values above, so a start value changed there must change here too.
void ResetRunState()
{
    TableMode = TableUse::Undecided;
    RecordCounter = 0;
    RecordTarget = 0;
    ScreenState = Screen::NotStarted;
    SelectedIndex = 0;
    SelectionFlag = Selection::None;
    TableFileName.clear();
    SelectedModel.clear();
}

}  // namespace Module1
