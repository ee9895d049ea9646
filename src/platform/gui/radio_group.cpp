// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_group.h"

#include "handler_boundary.h"

#include <QEvent>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <algorithm>

namespace {

// A compact radio button: a 13-pixel circle and 4 pixels before the text, so that the
// items fit the narrow groups of the game's windows.
class CompactRadioStyle : public QProxyStyle {
    Q_OBJECT

public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The three metrics are fixed numbers, whatever the desktop's style or scaling says; the
        // rest still comes from the proxied style.
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// Enter belongs to the window's default button, also where the desktop's theme has it press
// the focused button or group (GNOME's): the group and its items ignore it, so that it goes
// on to the window.
bool passesOnEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    event->ignore();
    return true;
}

} // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), buttonStyle_(new CompactRadioStyle)
{
    // QWidget::setStyle takes no ownership, so the group owns the one style that its buttons
    // share.
    buttonStyle_->setParent(this);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = items;
    for (int index = 0; index < items_.size(); ++index) {
        auto* button = new QRadioButton(items_[index], this);
        button->setStyle(buttonStyle_);
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) { buttonToggled(index, checked); });
        buttons_.append(button);
    }
    itemIndex_ = std::min(itemIndex_, int(items_.size()) - 1);
    if (itemIndex_ >= 0)
        buttons_[itemIndex_]->setChecked(true); // still the selected item: no event
    arrangeButtons();
    for (QRadioButton* button : std::as_const(buttons_))
        button->show();
}

void TRadioGroup::SetItemIndex(int index)
{
    // With 3 buttons, 7 becomes 2 and -5 becomes -1; with none, the upper bound is itself -1, so
    // every index does.
    index = std::clamp(index, -1, int(buttons_.size()) - 1);
    if (index == itemIndex_)
        return;
    if (index >= 0) {
        // itemIndex_ is left alone here: buttonToggled must still see the old value, or it would
        // take this for no change and raise no OnClick.
        buttons_[index]->setChecked(true); // reaches buttonToggled
        return;
    }
    // An exclusive button refuses to be unchecked.
    QRadioButton* checked = buttons_[itemIndex_];
    checked->setAutoExclusive(false);
    // This reaches buttonToggled with false, which only changes the focus policy, so clearing the
    // selection raises no OnClick.
    checked->setChecked(false);
    checked->setAutoExclusive(true);
    itemIndex_ = -1;
}

void TRadioGroup::buttonToggled(int index, bool checked)
{
    // Tab stops at the selected item only; the arrow keys move within the group.
    buttons_[index]->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    // A move toggles two buttons, the old one off and the new one on; only the second counts, so
    // one move gives one event.
    if (!checked || index == itemIndex_)
        return;
    // Stored before OnClick, so that the handler reads the new ItemIndex.
    itemIndex_ = index;
    if (OnClick)
        runHandler([this] { OnClick(this); });
}

bool TRadioGroup::event(QEvent* event)
{
    if (passesOnEnter(event))
        return true;
    return QGroupBox::event(event);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (passesOnEnter(event))
        return true;
    return QGroupBox::eventFilter(watched, event);
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
}

void TRadioGroup::arrangeButtons()
{
    // A resize can come before there are items, and count is a divisor below.
    if (buttons_.isEmpty())
        return;
    const int count = int(buttons_.size());
    const int textHeight = fontMetrics().height();
    const int room = height() - textHeight - 5;
    const int buttonHeight = room / count;
    // The pixels left over by the division are halved, one half going above the first button. With
    // height 103, text height 15 and 4 buttons, room is 83, each button gets 20, 3 remain, and the
    // first top is 15 + 1 + 1 = 17.
    const int topMargin = textHeight + 1 + (room % count) / 2;
    for (int index = 0; index < count; ++index)
        buttons_[index]->setGeometry(8, topMargin + index * buttonHeight, width() - 10, buttonHeight);
}

#include "radio_group.moc"
