#pragma once

#include <functional>

class TextBox;
class QString;

// Every call from the toolkit into the program's own code goes through RunHandler: a failure
// is reported there and never crosses the toolkit's frames. When the outermost handler has
// returned and no window is left, the program ends.
void RunHandler(const std::function<void()>& handler) noexcept;

// Sets a box's text; a failure of the box's change handler is thrown on here, to the caller.
void SetTextRethrowingFailure(TextBox* box, const QString& text);

// True while a handler runs.
bool InsideHandler();
