#pragma once

#include <QGroupBox>

// An etched border with the caption in its top edge, whatever the desktop's style would draw.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
