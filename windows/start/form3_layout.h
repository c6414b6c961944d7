#pragma once

#include <span>

#include "windows/toolkit/layout.h"

// The start window's controls, in twips.
std::span<const ControlRow> Form3Layout();
