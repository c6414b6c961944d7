#pragma once

#include <functional>

class QWidget;

// What the window benchmarks share: an offscreen application, failures and the program's ending
// kept from stopping the run, a scratch working folder.

// Runs the benchmarks given on the command line; prepare fills the working folder first.
int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {});

// Waits until the window is on screen.
void WaitExposed(QWidget* window);

// Closes every window and deletes it, and sets the run state back to the start.
void DiscardAllWindows();
