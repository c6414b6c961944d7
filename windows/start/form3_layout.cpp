#include "windows/start/form3_layout.h"

#include <array>

namespace {

using K = ControlKind;
using F = ControlFont;
constexpr TextAlign L = TextAlign::Left;

// The blanks in the instructions are part of the text: runs of 12, 1, 17 and 2.
constexpr const char* Instructions =
    " 本程序专为用热敏电阻进行A/D转换而作。            如果没有现成的热敏电阻的库，你可以不建立库，直接进行运算- 按“跳过”键                 不过，为了以后用起来方便，希望你还是建立一个热敏电阻的数据库（请费点时间，输入一热敏电阻的电阻值-温度的分度表。）  ----按“新建数据库”";

// clang-format off
// name, kind, caption, left, top, width, height, font, tab index, alignment, parent
constexpr std::array<ControlRow, 6> Rows{{
    {"Label1", K::Label, Instructions, 7080, 240, 3975, 2055, F::Container, 1, L, ""},
    {"Text1", K::TextBox, "欢迎使用邬坤程序。", 7440, 2640, 3735, 495, F::Container, 5, L, ""},
    {"Command2", K::PushButton, "跳过", 9600, 3480, 1095, 495, F::Container, 3, L, ""},
    {"Command1", K::PushButton, "新建数据库", 9600, 4200, 1095, 495, F::Container, 0, L, ""},
    {"Label2", K::Label, "热敏电阻的数据库", 7320, 4920, 2295, 375, F::Container, 2, L, ""},
    {"List1", K::ListBox, "", 7560, 5280, 2895, 600, F::Container, 4, L, ""},
}};
// clang-format on

}  // namespace

std::span<const ControlRow> Form3Layout()
{
    return Rows;
}
