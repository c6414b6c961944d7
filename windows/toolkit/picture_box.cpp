/*
 * A framed widget that keeps a picture and a drawing callback and paints both inside its border
 * whenever either is replaced or Qt asks.
 */
#include "windows/toolkit/picture_box.h"

#include <QPainter>
#include <utility>

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureBox::SetOverlay(std::function<void(QPainter&)> overlay)
{
    overlay_ = std::move(overlay);
    update();
}

QPoint PictureBox::InnerOrigin() const
{
    return contentsRect().topLeft();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class opens its own for the border; a
        // widget takes one active painter at a time.
        QPainter painter(this);
        const QRect inner = contentsRect();
        painter.setClipRect(inner);
        painter.drawImage(inner.topLeft(), picture_);
        if (overlay_) {
            painter.translate(inner.topLeft());
            overlay_(painter);
        }
    }
    QFrame::paintEvent(event);
}
