// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <functional>

class QRadioButton;
class QStyle;

// A framed group of radio buttons, one per item, in one column. The buttons share the
// height below the caption in equal rows, the rest split above and below them, so that a
// group of the size its window gives it shows each item at a fixed place.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    // The blanks that space the caption from the frame are no part of its accessible name.
    void SetCaption(const QString& caption)
    {
        setTitle(caption);
        setAccessibleName(caption.trimmed());
    }

    const QStringList& Items() const { return items_; }
    // New buttons for the items; the selection stays where it was while it still names an
    // item, else falls to the last one.
    void SetItems(const QStringList& items);

    // -1 when no item is selected.
    int ItemIndex() const { return itemIndex_; }
    // An index out of range is taken as the nearest of -1 and the last item.
    void SetItemIndex(int index);

    // Raised whenever the selection moves to another item: by the player's mouse or arrow
    // keys, or by SetItemIndex. Selecting the item already selected raises nothing.
    std::function<void(QObject* Sender)> OnClick;

    // The buttons, in the order of the items.
    const QList<QRadioButton*>& Buttons() const { return buttons_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void arrangeButtons();
    void buttonToggled(int index, bool checked);

    QStyle* buttonStyle_;
    QStringList items_;
    QList<QRadioButton*> buttons_;
    int itemIndex_ = -1;
};
