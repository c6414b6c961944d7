#pragma once

#include <cstdint>
#include <string>

// What the three windows hand on to each other; read and written directly by their handlers.
namespace Module1 {

extern std::int16_t TableMode;
extern std::int16_t RecordCounter;
extern std::int16_t RecordTarget;
extern std::int16_t ScreenState;
extern std::int16_t SelectedIndex;
extern std::int16_t SelectionFlag;
extern std::string TableFileName;   // UTF-8
extern std::string SelectedModel;   // UTF-8

// Back to the values at program start; the program itself never calls it.
void ResetRunState();

}  // namespace Module1
