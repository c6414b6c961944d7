#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Runs each fuzz input from a private scratch directory, as the file the reader under test opens.
void WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
