#include "platform/gui/radio_group.h"

#include "platform/core/handler_boundary.h"

#include <QEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <algorithm>

namespace {

// The toolkit's radio button: a 13-pixel circle and 4 pixels before the text, so that the
// items fit the narrow groups they were designed for.
class CompactRadioStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_RadioButtonLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), FButtonStyle(new CompactRadioStyle)
{
    FButtonStyle->setParent(this);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(FButtons);
    FButtons.clear();
    FItems = items;
    for (int index = 0; index < FItems.size(); ++index) {
        auto* button = new QRadioButton(FItems[index], this);
        button->setStyle(FButtonStyle);
        button->setFocusPolicy(Qt::ClickFocus);
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) { ButtonToggled(index, checked); });
        FButtons.append(button);
    }
    FItemIndex = std::min(FItemIndex, int(FItems.size()) - 1);
    if (FItemIndex >= 0)
        FButtons[FItemIndex]->setChecked(true); // still the selected item: no event
    ArrangeButtons();
    for (QRadioButton* button : std::as_const(FButtons))
        button->show();
}

void TRadioGroup::SetItemIndex(int index)
{
    index = std::clamp(index, -1, int(FButtons.size()) - 1);
    if (index == FItemIndex)
        return;
    if (index >= 0) {
        FButtons[index]->setChecked(true); // reaches ButtonToggled
        return;
    }
    // An exclusive button refuses to be unchecked.
    QRadioButton* checked = FButtons[FItemIndex];
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
    FItemIndex = -1;
}

void TRadioGroup::ButtonToggled(int index, bool checked)
{
    // Tab stops at the selected item only; the arrow keys move within the group.
    FButtons[index]->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (!checked || index == FItemIndex)
        return;
    FItemIndex = index;
    if (OnClick)
        runHandler([this] { OnClick(this); });
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    if (FButtons.isEmpty())
        return;
    const int count = int(FButtons.size());
    const int textHeight = fontMetrics().height();
    const int room = height() - textHeight - 5;
    const int buttonHeight = room / count;
    const int topMargin = textHeight + 1 + (room % count) / 2;
    for (int index = 0; index < count; ++index)
        FButtons[index]->setGeometry(8, topMargin + index * buttonHeight, width() - 10, buttonHeight);
}
