#pragma once

#include <span>

#include "windows/toolkit/layout.h"

// The entry window's controls, in twips.
std::span<const ControlRow> Form2Layout();
