/*
 * Draws the caption, then an etched border around it.
 */
#include "windows/toolkit/frame.h"

#include <QPainter>
#include <qdrawutil.h>

void Frame::paintEvent(QPaintEvent*)
{
    constexpr int Indent = 8;
    constexpr int Gap = 3;
    const QRect caption(Indent, 0, fontMetrics().horizontalAdvance(title()) + 2 * Gap, fontMetrics().height());

    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextDontClip, title());
    // The caption's area is clipped out, so the border line does not run through the text.
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, rect().adjusted(0, caption.height() / 2, 0, 0), palette(), /*sunken=*/true);
}
