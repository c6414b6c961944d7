#pragma once

#include <stdexcept>
#include <string>

// An append refused before anything was written, because one field cannot be stored in the line
// format; field() is the field's name ("Model", "Temperature", ...), so the caller can point at it.
class FieldRefused : public std::runtime_error {
public:
    FieldRefused(std::string field, const std::string& message);
    const std::string& field() const noexcept { return field_; }

private:
    std::string field_;
};
