/*
 * Holds the entry window's controls as a constant table, one row for each control, and hands it
 * out as a span. Form2 looks its controls up by the names given here, so a renamed row needs the
 * same change there. A box and the label beside it are separate rows and have to be moved
 * together. Text1 to Text9 have rising tab indexes (1, 4, 7, 8, 10, 12, 14, 18, 20), which is also
 * the order in which Enter leads through them.
 */
#include "windows/entry/form2_layout.h"

#include <array>

namespace {

using K = ControlKind;
using F = ControlFont;
constexpr TextAlign L = TextAlign::Left;

// clang-format off
// name, kind, caption, left, top, width, height, font, tab index, alignment, parent
constexpr std::array<ControlRow, 24> Rows{{
    {"Label1", K::Label, "请输入以下内容，以便以后查询", 240, 360, 4815, 375, F::Song15Bold, 0, L, ""},
    {"Text1", K::TextBox, "", 1440, 1200, 4575, 375, F::Container, 1, L, ""},
    {"Label2", K::Label, "生产厂家：", 360, 1320, 1095, 255, F::Container, 2, L, ""},
    {"Label3", K::Label, "联系地址：", 360, 1920, 975, 375, F::Container, 3, L, ""},
    {"Text2", K::TextBox, "", 1440, 1800, 4575, 375, F::Container, 4, L, ""},
    {"Label4", K::Label, "邮编：", 6960, 1320, 975, 495, F::Container, 5, L, ""},
    {"Label5", K::Label, "联系电话：", 6840, 1920, 1215, 375, F::Container, 6, L, ""},
    {"Text3", K::TextBox, "", 7920, 1200, 2055, 375, F::Container, 7, L, ""},
    {"Text4", K::TextBox, "", 7920, 1800, 2055, 375, F::Container, 8, L, ""},
    {"Label6", K::Label, "联系人：", 360, 2520, 975, 375, F::Container, 9, L, ""},
    {"Text5", K::TextBox, "", 1440, 2520, 1695, 375, F::Container, 10, L, ""},
    {"Label7", K::Label, "热敏电阻的型号：", 840, 4560, 1575, 255, F::Container, 11, L, ""},
    {"Text6", K::TextBox, "", 2400, 3840, 2415, 375, F::Container, 12, L, ""},
    {"Label8", K::Label, "在25度时的标称电阻：", 480, 3960, 1815, 375, F::Container, 13, L, ""},
    {"Text7", K::TextBox, "", 2400, 4440, 2415, 375, F::Container, 14, L, ""},
    {"Picture1", K::PictureBox, "", 5160, 2640, 6735, 5655, F::Container, 15, L, ""},
    {"Label9", K::Label, "请输入热敏电阻的温度-电阻分度表：", 0, 5760, 3135, 255, F::Container, 16, L, ""},
    {"Label10", K::Label, "当温度在", 360, 6480, 735, 255, F::Container, 17, L, ""},
    {"Text8", K::TextBox, "", 1200, 6360, 975, 375, F::Container, 18, L, ""},
    {"Label11", K::Label, "度时", 2280, 6480, 375, 255, F::Container, 19, L, ""},
    {"Text9", K::TextBox, "", 2760, 6840, 1575, 375, F::Container, 20, L, ""},
    {"Label12", K::Label, "热敏电阻的阻值是：", 960, 6960, 1815, 255, F::Container, 21, L, ""},
    {"Label13", K::Label, "K", 4440, 6960, 375, 255, F::Container, 22, L, ""},
    {"Command3", K::PushButton, "输入完毕", 3720, 7680, 855, 495, F::Container, 23, L, ""},
}};
// clang-format on

}  // namespace

// The span points into Rows, which lives as long as the program, so callers need no copy. The
// array size must follow the number of rows: too small does not compile, too large leaves empty
// rows at the end.
std::span<const ControlRow> Form2Layout()
{
    return Rows;
}
