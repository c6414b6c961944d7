#pragma once

#include <string>
#include <string_view>

// The name in double quotes for a message; a NUL byte shows as \0 so that the rest stays visible.
std::string QuotedName(std::string_view name);

// Throws std::runtime_error unless the name is a plain file name in the working directory: not
// empty, not "." or "..", without "/" and NUL. purpose completes "cannot open ... ", e.g. "for reading".
void RequirePlainFileName(std::string_view name, std::string_view purpose);
