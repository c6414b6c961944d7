#pragma once

#include "store/block_reader.h"

#include <string>

// Reads the next field from where the previous one ended and passes over its delimiter; the text
// goes to text as UTF-8. False when the end of the file comes before the field has begun.
bool ReadField(BlockReader& in, std::string& text);
