#pragma once

#include <span>

#include "windows/layout.h"

// The entry window's controls, in twips.
std::span<const ControlRow> Form2Layout();
