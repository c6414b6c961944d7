#pragma once

#include <functional>

#include "store/thermistor_db.h"

// "详细资料": the entry window in front of the calculator, with a stored record; nothing at all
// on the road that skipped the start window.
void ShowDetails();

// Hands each record that the entry window shows while it loads to show, in order; the last one
// handed over is the one to stay. On the new-entry road nothing is read. With a model chosen the
// read stops at that model's record.
void ReadDetailsRecords(const std::function<void(const ThermistorRecord&)>& show);
