#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// Runs the handler, through RunHandler, with the key code of every key released while the box
// has the focus, after the key has acted on the text. An auto-repeat is no release, so holding a
// key down counts once. Enter counts only when the box got its press too: an input method or a
// message box takes the press for itself and leaves the release to the box.
void OnKeyUp(QWidget* box, std::function<void(std::int16_t keyCode)> handler);

// Runs the handler with the character code of every key press that types a character in the
// box, before the box takes it (13 for Enter), auto-repeats included. The box still gets the key.
void OnKeyPress(QWidget* box, std::function<void(int character)> handler);
