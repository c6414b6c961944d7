// The start window's list of stored models and the choice of one.
#include "windows/form3.h"

#include <QString>
#include <cstdint>
#include <limits>

#include "app/run_state.h"
#include "calc/checked_int16.h"
#include "store/thermistor_db.h"
#include "windows/failure_report.h"
#include "windows/form1.h"
#include "windows/form_registry.h"
#include "windows/list_box.h"

namespace {

// Item numbers are 16-bit, as is the run state's SelectedIndex.
constexpr int MostItems = std::numeric_limits<std::int16_t>::max();

}  // namespace

void Form3::Load()
{
    try {
        ReadThermistorRecords([this](const ThermistorRecord& record, std::uint64_t) {
            if (List1->count() == MostItems)
                throw TooManyModels();
            List1->addItem(QString::fromStdString(record.Model));
            return Visit::GoOn;
        });
    } catch (const FileMissing&) {
        // No "remin" yet is a database without records: the first append creates the file.
    }
}

void Form3::List1DblClick()
{
    const auto count = static_cast<std::int16_t>(List1->count());
    for (std::int16_t i = CheckedAdd16(count, -1); i >= 0; --i) {
        if (!List1->item(i)->isSelected())
            continue;
        Module1::SelectedModel = List1->item(i)->text().toStdString();
        Module1::TableFileName = TableFileNameFor(Module1::SelectedModel);
        Module1::SelectedIndex = i;
        Module1::TableMode = 1;
        Module1::SelectionFlag = 10;
    }
    UnloadForm<Form3>();
    OpenForm<Form1>();
}
