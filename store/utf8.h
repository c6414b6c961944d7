#pragma once

#include <cstddef>
#include <string_view>

// Offset of the first byte that does not start a well-formed UTF-8 sequence (overlong forms,
// surrogates and values beyond U+10FFFF are ill-formed), or npos when the whole text is valid.
std::size_t FirstInvalidUtf8(std::string_view text);

// The code point of the valid UTF-8 sequence that starts the text.
char32_t LeadingCodePoint(std::string_view text);
