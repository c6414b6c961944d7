/*
 * Turns a table of control rows into child widgets of a window and returns them by name. Rows are
 * built, placed and given their font in table order, so a row that names a parent must come after
 * that parent's row. Stacking and focus are settled in a second pass, once all the widgets exist.
 */
#include "windows/toolkit/layout.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "windows/toolkit/fonts.h"
#include "windows/toolkit/frame.h"
#include "windows/toolkit/list_box.h"
#include "windows/toolkit/picture_box.h"
#include "windows/toolkit/text_box.h"
#include "windows/toolkit/twips.h"

namespace {

QWidget* CreateControl(const ControlRow& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::ButtonText);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new TextBox(parent);
        box->SetText(caption);
        box->setAlignment((row.align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return box;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(caption, parent);
        // Inside a QDialog a push button is auto-default, and Enter pressed in a text box would
        // click it.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }
    case ControlKind::Frame:
        return new Frame(caption, parent);
    case ControlKind::PictureBox:
        return new PictureBox(parent);
    case ControlKind::ListBox:
        return new ListBox(parent);
    }
    return nullptr;
}

QPoint InnerOrigin(QWidget* container)
{
    if (auto* picture = qobject_cast<PictureBox*>(container))
        return picture->InnerOrigin();
    return {};
}

bool TakesFocus(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::Frame;
}

}  // namespace

ControlMap BuildLayout(QWidget& window, std::span<const ControlRow> rows)
{
    ControlMap controls;
    std::vector<std::pair<int, QWidget*>> focusChain;
    std::vector<QWidget*> labels;

    for (const ControlRow& row : rows) {
        // A null or empty parent name means the window itself; a name whose row has not been built
        // yet makes at() throw std::out_of_range.
        QWidget* parent = row.parent && *row.parent ? controls.at(std::string(row.parent)) : &window;
        QWidget* control = CreateControl(row, parent);
        control->setObjectName(QString::fromUtf8(row.name));
        // Qt places a child from the outer corner of its parent, so a picture box's border must be
        // added: with its 2-pixel border, a child at left 150 twips lands at x = 2 + 10 = 12.
        const QPoint origin = InnerOrigin(parent);
        control->setGeometry(origin.x() + TwipsToPixels(row.left), origin.y() + TwipsToPixels(row.top),
                             TwipsToPixels(row.width), TwipsToPixels(row.height));
        if (row.font == ControlFont::Song15Bold)
            control->setFont(SongFont(15, true, false));
        else if (row.font == ControlFont::Song9)
            control->setFont(SongFont(9, false, false));
        controls.emplace(row.name, control);
        if (row.kind == ControlKind::Label)
            labels.push_back(control);
        if (TakesFocus(row.kind))
            focusChain.emplace_back(row.tabIndex, control);
    }

    // Siblings stack in creation order, so a label could cover an earlier control. Each call goes
    // beneath the one before, which leaves the first label of the table topmost among the labels.
    for (QWidget* label : labels)
        label->lower();

    // Stable, so controls with equal tab indexes keep their table order.
    std::stable_sort(focusChain.begin(), focusChain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each call links just one pair, so the pairs must run front to back: indexes 2, 0, 1 give the
    // links 0 to 1, then 1 to 2.
    for (std::size_t i = 1; i < focusChain.size(); ++i)
        QWidget::setTabOrder(focusChain[i - 1].second, focusChain[i].second);
    if (!focusChain.empty())
        focusChain.front().second->setFocus();
    return controls;
}
