/*
 * Gives the forms their common behaviour: a starting size, controls built from a layout, an
 * optional background picture, and notice to the registry when a window is activated or closed.
 */
#include "windows/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <utility>

#include "windows/form_registry.h"
#include "windows/handler_guard.h"
#include "windows/twips.h"

namespace {

// At 96 dots per inch 15 twips make a pixel, so this area is 792 by 573 pixels.
constexpr int ClientWidthTwips = 11880;
constexpr int ClientHeightTwips = 8595;

}  // namespace

FormWindow::FormWindow(const char* formName, const QString& title)
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(title);
    resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
}

void FormWindow::BuildControls(std::span<const ControlRow> rows)
{
    controls_ = BuildLayout(*this, rows);
}

void FormWindow::SetBackgroundPicture(QImage picture)
{
    background_ = std::move(picture);
    update();
}

void FormWindow::changeEvent(QEvent* event)
{
    // The event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        NoteFormInUse(this);
    QWidget::changeEvent(event);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (background_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background_);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The close box: the window is discarded with its texts, and the program may end here.
    event->accept();
    // Forgotten inside the handler, so that RunHandler's closing check no longer counts this
    // window. Deletion is put off because the close event is still running on this object.
    RunHandler([this] {
        ForgetForm(this);
        deleteLater();
    });
}
