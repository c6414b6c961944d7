/*
 * Reads a temperature in the locale's format, adds one degree and writes the sum back as text.
 */
#include "windows/entry/temperature_step.h"

#include <QLocale>
#include <cmath>

std::optional<QString> NextTemperature(const QString& text, const QLocale& locale)
{
    bool isNumber = false;
    const double temperature = locale.toDouble(text, &isNumber);
    if (!isNumber || !std::isfinite(temperature))
        return std::nullopt;
    const double next = temperature + 1;
    if (!std::isfinite(next))
        return std::nullopt;
    QLocale writing = locale;
    // Without this, 999 would become 1,000 in a locale that groups digits with commas.
    writing.setNumberOptions(QLocale::OmitGroupSeparator);
    return writing.toString(next, 'g', 15);
}
