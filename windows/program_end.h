#pragma once

#include <functional>

// Ends the program once: closes nothing itself, it leaves the event loop. Further calls do nothing.
void EndProgram();

// Ends the program when no window of the program is loaded any more.
void EndProgramIfNoWindowLeft();

bool ProgramEnded();

// For tests: replace the leaving of the event loop (an empty function restores it) and forget
// an earlier ending.
void SetProgramEndHook(std::function<void()> hook);
void ResetProgramEnd();
