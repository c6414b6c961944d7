#pragma once

#include <QLineEdit>

// A single-line box without a length limit.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // A text of the program's own: one longer than the box shows from its start.
    void SetText(const QString& newText);

    // From now on a text too wide for the box is drawn narrower, so that it is seen whole.
    void KeepTextWhole() { keepWhole_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool TextFits(const QFont& font) const;
    void FitFontToText();

    bool keepWhole_ = false;
    bool textIsNew_ = false;
};
