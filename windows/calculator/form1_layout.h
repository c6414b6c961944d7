#pragma once

#include <span>

#include "windows/toolkit/layout.h"

// The calculator window's controls, in twips.
std::span<const ControlRow> Form1Layout();
