/*
 * Describes the calculator window as a constant table, one row per control, which the form's
 * constructor turns into widgets. The form then fetches controls by the names given here, so a
 * renamed row or a changed kind must be matched there. Rows that name a parent, Frame1 or
 * Picture1, stand after that parent's row and are placed within it. The texts 5 and 5.1 are
 * starting values, set before the form connects its change handlers. Tab indexes run from 0 to 31,
 * each used once, independent of the row order.
 */
#include "windows/calculator/form1_layout.h"

#include <array>

namespace {

using K = ControlKind;
using F = ControlFont;
// One-letter names keep a row on one line. Right alignment is used by Text1 to Text4 alone.
constexpr TextAlign L = TextAlign::Left;
constexpr TextAlign R = TextAlign::Right;

// clang-format off
// name, kind, caption, left, top, width, height, font, tab index, alignment, parent
constexpr std::array<ControlRow, 32> Rows{{
    {"Label4", K::Label, "基准电压", 7200, 720, 1575, 375, F::Container, 3, L, ""},
    {"Text1", K::TextBox, "5", 9240, 720, 1455, 375, F::Song15Bold, 4, R, ""},
    {"Label5", K::Label, "V", 10920, 720, 375, 375, F::Song15Bold, 5, L, ""},
    {"Label6", K::Label, "上拉电阻的阻值", 6600, 1560, 2775, 495, F::Container, 7, L, ""},
    {"Text2", K::TextBox, "5.1", 9240, 1560, 1695, 420, F::Song15Bold, 8, R, ""},
    {"Label7", K::Label, "K", 11040, 1560, 735, 495, F::Song15Bold, 9, L, ""},
    {"Label13", K::Label, "温度", 7800, 2520, 1095, 495, F::Container, 25, L, ""},
    {"Text8", K::TextBox, "", 9240, 2520, 1095, 420, F::Container, 26, L, ""},
    {"Label16", K::Label, "度时", 10560, 2520, 735, 375, F::Container, 27, L, ""},
    {"Label8", K::Label, "热敏电阻的阻值", 6720, 3360, 2655, 495, F::Container, 10, L, ""},
    {"Text3", K::TextBox, "", 9240, 3285, 1695, 450, F::Song15Bold, 13, R, ""},
    {"Label9", K::Label, "K", 11160, 3360, 255, 375, F::Container, 15, L, ""},
    {"Frame1", K::Frame, "移动记录", 9000, 4680, 2295, 2655, F::Container, 28, L, ""},
    {"Command1", K::PushButton, "上一记录", 480, 480, 1455, 495, F::Container, 29, L, "Frame1"},
    {"Command3", K::PushButton, "下一记录", 480, 1200, 1455, 495, F::Container, 30, L, "Frame1"},
    {"Command4", K::PushButton, "详细资料", 480, 1920, 1455, 495, F::Container, 31, L, "Frame1"},
    {"Label10_0", K::Label, " 经单片机A/D转化后，其16进制数为", 1080, 6360, 5175, 495, F::Container, 17, L, ""},
    {"Text5", K::TextBox, "", 6360, 6240, 735, 495, F::Song15Bold, 16, L, ""},
    {"Text4", K::TextBox, "", 7200, 6240, 735, 495, F::Song15Bold, 11, R, ""},
    {"Label11_0", K::Label, "H", 8160, 6360, 615, 495, F::Container, 12, L, ""},
    {"Label12", K::Label, "其10进制数为", 4200, 7200, 2055, 615, F::Container, 18, L, ""},
    {"Text6", K::TextBox, "", 6360, 7080, 975, 465, F::Container, 19, L, ""},
    {"Command2", K::PushButton, "退出", 600, 7560, 735, 615, F::Song9, 14, L, ""},
    {"Label14", K::Label, "其模拟输入的电压值为", 3000, 7800, 3255, 735, F::Container, 20, L, ""},
    {"Text7", K::TextBox, "", 6360, 7800, 2775, 420, F::Container, 21, L, ""},
    {"Label15", K::Label, "V", 9240, 7800, 375, 375, F::Container, 22, L, ""},
    {"Picture1", K::PictureBox, "", 0, 0, 6615, 6135, F::Song9, 0, L, ""},
    {"Label10_1", K::Label, "当温度在", 0, 120, 735, 255, F::Container, 24, L, ""},
    {"Label11_1", K::Label, "度时", 1920, 120, 375, 255, F::Container, 23, L, ""},
    // The three labels of the circuit sketch, inside the picture box.
    {"Label2", K::Label, "上拉电阻", 960, 1320, 735, 255, F::Song9, 6, L, "Picture1"},
    {"Label1", K::Label, "热敏电阻", 1080, 3120, 735, 255, F::Song9, 1, L, "Picture1"},
    {"Label3", K::Label, "A/D", 5160, 2280, 375, 255, F::Song9, 2, L, "Picture1"},
}};
// clang-format on

}  // namespace

// The array size is fixed at 32: a row too many does not compile, while a removed row leaves an
// empty one at the end that the span would still hand out, so change the number along with the
// rows. Positions are absolute, and nothing here moves a neighbour: Text1 ends at 9240 + 1455 =
// 10695 and its unit label starts at 10920, which leaves 225 twips for widening.
std::span<const ControlRow> Form1Layout()
{
    return Rows;
}
