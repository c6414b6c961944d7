/*
 * Words a failure for one entry box by looking its stored field up in a fixed table.
 */
#include "windows/entry_failure.h"

#include <array>

namespace {

struct EntryBox {
    std::string_view field, label, box;
};

constexpr std::array<EntryBox, 9> Boxes{{
    {"Maker", "生产厂家", "Text1"},
    {"ContactAddress", "联系地址", "Text2"},
    {"Postcode", "邮编", "Text3"},
    {"Telephone", "联系电话", "Text4"},
    {"ContactPerson", "联系人", "Text5"},
    {"NominalResistance", "在25度时的标称电阻", "Text6"},
    {"Model", "热敏电阻的型号", "Text7"},
    {"Temperature", "温度", "Text8"},
    {"Resistance", "热敏电阻的阻值", "Text9"},
}};

}  // namespace

std::runtime_error EntryBoxFailure(std::string_view field, const std::string& cause)
{
    // Field names must match exactly, case included. "Model" gives the label 热敏电阻的型号 and Text7
    // ahead of the cause; a field not in the table gives the cause alone.
    for (const EntryBox& entry : Boxes)
        if (entry.field == field)
            return std::runtime_error("“" + std::string(entry.label) + "”（" + std::string(entry.box) + "）：" + cause);
    return std::runtime_error(cause);
}
