/*
 * Opens the entry window for a stored record and picks which records are read for display.
 * ShowDetails sets SelectionFlag and ScreenState, and ReadDetailsRecords chooses its way of
 * reading from the same two values.
 */
#include "windows/details_display.h"

#include <cstdint>

#include "app/run_state.h"
#include "windows/form2.h"
#include "windows/form_registry.h"

void ShowDetails()
{
    // Form3's Command2 sets 3; in that state the call changes nothing and opens nothing.
    if (Module1::ScreenState == 3)
        return;
    if (Module1::SelectionFlag == 10)
        Module1::SelectionFlag = 11;
    // Set before OpenForm, because a newly created form runs its Load inside that call.
    Module1::ScreenState = 4;
    OpenForm<Form2>();
}

void ReadDetailsRecords(const std::function<void(const ThermistorRecord&)>& show)
{
    if (Module1::SelectionFlag == 11) {
        const std::int16_t chosen = Module1::SelectedIndex;
        ReadThermistorRecords([&](const ThermistorRecord& record, std::uint64_t number) {
            show(record);
            // The sign is tested first: the cast would turn -1 into a huge number. A negative
            // index stops at no record.
            return chosen >= 0 && number == static_cast<std::uint64_t>(chosen) ? Visit::Stop : Visit::GoOn;
        });
    } else if (Module1::ScreenState == 4) {
        try {
            ReadThermistorRecords([&](const ThermistorRecord& record, std::uint64_t) {
                show(record);
                return Visit::GoOn;
            });
        } catch (const FileMissing&) {
            // Nothing is stored yet, so there is no last record.
        }
    }
}
