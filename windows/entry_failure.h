#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A failure that one box of the entry window causes, for the user to mend there: the message
// names the box by the label beside it and by its name, then the cause. field is the name of
// the stored field that the box holds ("Model", "Temperature", ...).
std::runtime_error EntryBoxFailure(std::string_view field, const std::string& cause);
