#pragma once

#include <cstdint>
#include <string>

enum class TableUse : std::int16_t { Undecided = 0, InUse = 1, NoTable = 2 };
enum class Screen : std::int16_t {
    NotStarted = 0,
    Started = 1,
    NewEntry = 2,
    Skipped = 3,
    Details = 4,
    EntryFinished = 12
};
enum class Selection : std::int16_t { None = 0, ModelChosen = 10, DetailsAsked = 11 };

// What the three windows hand on to each other; read and written directly by their handlers.
namespace Module1 {

extern TableUse TableMode;          // whether the calculator steps through a table
extern std::int16_t RecordCounter;  // the table row that a step has read up to, from 1
extern std::int16_t RecordTarget;   // the table row to show, from 1; it may lie outside the table
extern Screen ScreenState;          // the last road the user took from one window to another
extern std::int16_t SelectedIndex;  // the chosen model's place in the list, and so in "remin", from 0
extern Selection SelectionFlag;     // whether a model was chosen, and its details asked for since
extern std::string TableFileName;   // the table of the chosen model or of the last row entered (UTF-8)
extern std::string SelectedModel;   // the model chosen in the start window (UTF-8)

// Back to the values at program start; the program itself never calls it.
void ResetRunState();

}  // namespace Module1
