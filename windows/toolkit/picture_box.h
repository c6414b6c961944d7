#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

class QPainter;

// A picture box: sunken border, a picture drawn once at its own size from the top-left corner
// of the inner area (clipped, never stretched), and an optional drawing over it. It takes the
// focus but shows no sign of it, and no key changes anything.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetPicture(QImage picture);
    // Painted in inner-area pixels, over the picture.
    void SetOverlay(std::function<void(QPainter&)> overlay);
    QPoint InnerOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    std::function<void(QPainter&)> overlay_;
};
