/*
 * A list for picking one row; it overrides the mouse event because the view's own doubleClicked
 * signal stays silent where no item lies.
 */
#include "windows/toolkit/list_box.h"

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}
