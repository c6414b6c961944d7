#include "windows/toolkit/text_box.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>
#include <utility>

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::SetText(const QString& newText)
{
    // QLineEdit would lay out an unchanged text again.
    if (newText != text())
        setText(newText);
    textIsNew_ = true;
}

void TextBox::paintEvent(QPaintEvent* event)
{
    // Here and not on every change: of the texts that pass through the box, only the last is seen.
    if (keepWhole_)
        FitFontToText();
    if (std::exchange(textIsNew_, false) && !TextFits(font()))
        setCursorPosition(0);
    QLineEdit::paintEvent(event);
}

bool TextBox::TextFits(const QFont& font) const
{
    // QLineEdit keeps two pixels free on either side, and one for the caret.
    constexpr int Margins = 5;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - Margins;
    return QFontMetrics(font, this).horizontalAdvance(text()) <= room;
}

void TextBox::FitFontToText()
{
    QFont fitted = font();
    fitted.setStretch(QFont::Unstretched);
    // Step by step, since glyph widths round to whole pixels; below half width nothing is legible.
    while (!TextFits(fitted) && fitted.stretch() > QFont::UltraCondensed)
        fitted.setStretch(fitted.stretch() - 2);
    if (fitted.stretch() != font().stretch())
        setFont(fitted);
}
