#pragma once

#include <exception>
#include <functional>

class QString;

// Shows what failed (overflow, division by zero, a file and its cause) in a message box.
void ReportFailure(std::exception_ptr failure);

// The text that the report shows for a failure.
QString FailureMessage(std::exception_ptr failure);

// Replaces the message box, e.g. by a test that collects the messages; an empty function
// restores the message box.
void SetFailureReporter(std::function<void(const QString&)> reporter);
