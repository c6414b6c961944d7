/*
 * Builds the exception that carries the refused field's name beside its message.
 */
#include "store/field_refused.h"

#include <utility>

FieldRefused::FieldRefused(std::string field, const std::string& message)
    : std::runtime_error(message), field_(std::move(field))
{
}
