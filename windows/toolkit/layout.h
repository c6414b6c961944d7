#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

class QWidget;

enum class ControlKind { Label, TextBox, PushButton, Frame, PictureBox, ListBox };

// Container: the font of the window or control that holds it.
enum class ControlFont { Container, Song15Bold, Song9 };

enum class TextAlign { Left, Right };

// One control of a window's layout; places and sizes in twips, counted from the inner area of
// the parent (the window's client area when parent is empty).
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* caption;
    int left, top, width, height;
    ControlFont font;
    int tabIndex;
    TextAlign align;
    const char* parent;
};

using ControlMap = std::map<std::string, QWidget*, std::less<>>;

// Creates the controls in the window: labels beneath every other control, the focus chain in
// the order of the tab indexes, and the focus on the first control that can take it. No text
// set here counts as a change.
ControlMap BuildLayout(QWidget& window, std::span<const ControlRow> rows);
