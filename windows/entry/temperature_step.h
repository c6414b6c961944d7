#pragma once

#include <QString>
#include <optional>

class QLocale;

// The temperature one degree on from text, read and written in the locale's number format: the
// whole text must be a number; written without group separators, a whole number in full up to
// 15 digits, a fraction to 15 significant digits. Nothing when the text is no number.
std::optional<QString> NextTemperature(const QString& text, const QLocale& locale);
