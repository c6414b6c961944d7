/*
 * Sizes a window from twips, keeps the controls built from its layout table, and paints an
 * optional picture behind them.
 */
#include "windows/toolkit/form_window.h"

#include <QPainter>
#include <utility>

#include "windows/toolkit/twips.h"

namespace {

constexpr int ClientWidthTwips = 11880;
constexpr int ClientHeightTwips = 8595;

}  // namespace

FormWindow::FormWindow(const QString& title)
{
    setWindowTitle(title);
    resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
}

void FormWindow::BuildControls(std::span<const ControlRow> rows)
{
    // Control looks names up in this map, so derived windows call this first.
    controls_ = BuildLayout(*this, rows);
}

void FormWindow::SetBackgroundPicture(QImage picture)
{
    background_ = std::move(picture);
    // Requests a repaint to show the new picture.
    update();
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (background_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background_);
}
