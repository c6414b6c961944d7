#include "windows/handler_guard.h"

#include <QString>
#include <exception>
#include <utility>

#include "windows/failure_report.h"
#include "windows/form_registry.h"
#include "windows/program_end.h"
#include "windows/text_box.h"

namespace {

int depth = 0;
// A failure of a nested handler (a change handler run by setText), waiting for the code that
// started it to throw it on.
std::exception_ptr parked;

}  // namespace

bool InsideHandler()
{
    return depth > 0;
}

void RunHandler(const std::function<void()>& handler) noexcept
{
    ++depth;
    std::exception_ptr failure;
    try {
        handler();
    } catch (...) {
        failure = std::current_exception();
    }
    --depth;

    if (depth > 0) {
        if (failure && !parked)
            parked = failure;
        return;
    }
    std::exception_ptr untaken = std::exchange(parked, nullptr);
    if (failure)
        ReportFailure(failure);
    if (untaken && untaken != failure)
        ReportFailure(untaken);
    EndProgramIfNoWindowLeft();
}

void SetTextRethrowingFailure(TextBox* box, const QString& text)
{
    // Counted as a handler, so that the change handler parks its failure instead of reporting it.
    struct Nested {
        std::exception_ptr outer = std::exchange(parked, nullptr);
        Nested() { ++depth; }
        ~Nested() { --depth; }
    } nested;
    box->SetText(text);
    std::exception_ptr failure = std::exchange(parked, nested.outer);
    if (failure)
        std::rethrow_exception(failure);
}
