#pragma once

#include <string>
#include <string_view>

// Conversion between the UTF-8 texts in memory and code page 936 (GBK) on disk.

// Throws std::invalid_argument, whose what() is the reason, when the text is not valid UTF-8 or
// holds a character that code page 936 has no bytes for.
std::string Cp936FromUtf8(std::string_view utf8);

// Sets out to the UTF-8 form of the bytes; bytes that are not code page 936 become U+FFFD.
void Utf8FromCp936(std::string_view cp936, std::string& out);
