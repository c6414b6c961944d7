#pragma once

#include <QListWidget>

// Unsorted, single selection. Reports every double-click in its viewport, also one on an empty
// list or below the last item, after the view has handled it.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
