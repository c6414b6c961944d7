/*
 * Checks NextTemperature, which adds one degree to a number typed as text and returns the new
 * text, or nothing when the text can't be read. Each test function takes its rows from the
 * function of the same name ending in _data, and every row names its locale so that the result
 * doesn't depend on the machine's settings. The first pair holds texts that are stepped, the
 * second those that are refused.
 */
#include <QLocale>
#include <QTest>
#include <optional>

#include "windows/entry/temperature_step.h"

// The step reads and writes in the locale it is given; the window gives it the system's.
class TemperatureStepTest : public QObject {
    Q_OBJECT

private slots:
    void stepsOneDegree_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("next");

        // clang-format off
        QTest::newRow("point: whole number") << "en_US" << "20" << "21";
        QTest::newRow("point: leading zeros are read away") << "en_US" << "007" << "8";
        QTest::newRow("point: a digit more") << "en_US" << "9" << "10";
        QTest::newRow("point: fraction") << "en_US" << "20.5" << "21.5";
        QTest::newRow("point: below zero to zero") << "en_US" << "-1" << "0";
        QTest::newRow("point: group separator read, not written") << "en_US" << "1,000" << "1001";
        QTest::newRow("point: 15 digits in full") << "en_US" << "123456789012344" << "123456789012345";
        // Fifteen significant digits are one before the point and fourteen behind; with fewer, the
        // final 1 would be lost and the result would read 3.
        QTest::newRow("point: 15 significant digits kept") << "en_US" << "2.00000000000001" << "3.00000000000001";
        QTest::newRow("point: rounded to 15 significant digits") << "en_US" << "0.333333333333333333" << "1.33333333333333";
        QTest::newRow("C: fraction") << "C" << "36.6" << "37.6";
        QTest::newRow("comma: whole number") << "de_DE" << "20" << "21";
        QTest::newRow("comma: fraction") << "de_DE" << "20,5" << "21,5";
        // The same characters mean one thousand here but one in a point locale, so a step that
        // ignored the locale would give 2.
        QTest::newRow("comma: group separator read, not written") << "de_DE" << "1.000" << "1001";
        QTest::newRow("comma: below zero") << "de_DE" << "-2,25" << "-1,25";
        // clang-format on
    }

    void stepsOneDegree()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, next);
        // The expected text is wrapped so that both sides have one type; a refusal then fails the
        // comparison instead of being dereferenced.
        QCOMPARE(NextTemperature(text, QLocale(locale)), std::optional<QString>(next));
    }

    // Refused is what does not read as one finite number from end to end; fractions such as 20.5
    // are stepped above.
    void refusesWhatIsNoWholeNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");

        // clang-format off
        QTest::newRow("empty") << "en_US" << "";
        QTest::newRow("blanks only") << "en_US" << "  ";
        QTest::newRow("letters") << "en_US" << "abc";
        QTest::newRow("number with a unit behind") << "en_US" << "20k";
        QTest::newRow("point locale: comma as decimal separator") << "en_US" << "20,5";
        QTest::newRow("comma locale: point as decimal separator") << "de_DE" << "20.5";
        // The largest double is about 1.8e308, so this text is well formed but has no finite
        // value.
        QTest::newRow("beyond the double range") << "en_US" << "1e400";
        QTest::newRow("infinity") << "en_US" << "inf";
        QTest::newRow("not a number") << "en_US" << "nan";
        // clang-format on
    }

    void refusesWhatIsNoWholeNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(NextTemperature(text, QLocale(locale)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TemperatureStepTest)
#include "temperature_step_test.moc"
