#include "app/run_state.h"

namespace Module1 {

std::int16_t TableMode = 0;
std::int16_t RecordCounter = 0;
std::int16_t RecordTarget = 0;
std::int16_t ScreenState = 0;
std::int16_t SelectedIndex = 0;
std::int16_t SelectionFlag = 0;
std::string TableFileName;
std::string SelectedModel;

void ResetRunState()
{
    TableMode = 0;
    RecordCounter = 0;
    RecordTarget = 0;
    ScreenState = 0;
    SelectedIndex = 0;
    SelectionFlag = 0;
    TableFileName.clear();
    SelectedModel.clear();
}

}  // namespace Module1
