// The calculator's stepping through the table in use: its Load and the two step buttons.
#include "windows/form1.h"

#include <QString>

#include "app/run_state.h"
#include "calc/checked_int16.h"
#include "store/thermistor_db.h"
#include "windows/handler_guard.h"
#include "windows/text_box.h"

void Form1::Load()
{
    Module1::RecordTarget = 1;
    Module1::RecordCounter = 1;
    ShowTableRecord(Module1::RecordCounter, Module1::RecordTarget);
}

// Reads from the start of the file each time: rows appended since the last step are seen. Every
// row passes through the boxes, so the conversion runs for each one on the way to the target.
void Form1::ShowTableRecord(std::int16_t& counter, const std::int16_t& target)
{
    if (Module1::TableMode != 1)
        return;
    ReadTableRows(Module1::TableFileName, [&](const TableRow& row, std::uint64_t) {
        Text8->SetText(QString::fromStdString(row.Temperature));
        SetTextRethrowingFailure(Text3, QString::fromStdString(row.Resistance));
        if (counter == target)
            return Visit::Stop;
        counter = CheckedAdd16(counter, 1);
        return Visit::GoOn;
    });
}

void Form1::Command1Click()
{
    Module1::RecordCounter = 1;
    Module1::RecordTarget = CheckedAdd16(Module1::RecordTarget, +1);
    ShowTableRecord(Module1::RecordCounter, Module1::RecordTarget);
}

void Form1::Command3Click()
{
    Module1::RecordCounter = 1;
    Module1::RecordTarget = CheckedAdd16(Module1::RecordTarget, -1);
    ShowTableRecord(Module1::RecordCounter, Module1::RecordTarget);
}
