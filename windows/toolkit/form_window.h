#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "windows/toolkit/layout.h"

// A top-level window built from a layout table. The Program opens and closes it.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(const QString& title);

    // Runs once after the window is created, while it is still hidden.
    virtual void Load() {}

protected:
    void BuildControls(std::span<const ControlRow> rows);
    template <class W>
    W* Control(std::string_view name) const
    {
        return static_cast<W*>(controls_.at(std::string(name)));
    }

    // Drawn once at its own size from the top-left corner of the client area, clipped.
    void SetBackgroundPicture(QImage picture);

    void paintEvent(QPaintEvent* event) override;

private:
    ControlMap controls_;
    QImage background_;
};
