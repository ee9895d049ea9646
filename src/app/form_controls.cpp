// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_controls.h"

#include "click_binding.h"
#include "deferred_creation.h"
#include "dialog_frame.h"
#include "fonts.h"
#include "modality.h"
#include "radio_group.h"
#include "system_colors.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>

namespace {

// "A" to "Z", "1" to "9", "0", ",", "." and "*", in this order.
QStringList keyEntries()
{
    // Gives 39 entries: 26 letters, the digits 1 to 9, then four more with 0 after 9, as on the
    // keyboard's top row.
    QStringList entries;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        entries << QString(QChar(letter));
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        entries << QString(QChar(digit));
    entries << QStringLiteral("0") << QStringLiteral(",") << QStringLiteral(".") << QStringLiteral("*");
    return entries;
}

// A slim arrow button leaves a 33-pixel box room for its one character.
class SlimComboStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Replaces just two rectangles of a combo box, the arrow and the edit field; the other parts,
    // the popup's among them, and other controls keep the base style's layout.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_ComboBox) {
            const QRect box = option->rect;
            // QRect::right() is left + width - 1, hence the + 1. In a box 33 wide at left 0 the
            // arrow takes columns 20 to 32.
            if (part == SC_ComboBoxArrow)
                return QRect(box.right() - ArrowWidth + 1, box.top(), ArrowWidth, box.height());
            // The field ends where the arrow begins: for a width of 33 it starts at 2 and is 33 -
            // 13 - 2 = 18 wide, columns 2 to 19. Changing ArrowWidth moves both parts together.
            if (part == SC_ComboBoxEditField)
                return QRect(box.left() + Frame, box.top() + Frame, box.width() - ArrowWidth - Frame,
                             box.height() - 2 * Frame);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

private:
    static constexpr int ArrowWidth = 13;
    static constexpr int Frame = 2;
};

// Builds one lamp's box, with key as its starting entry. The main window's FormKeyPress lowers A
// to Z in the box's text and compares the whole of it with the one typed character, so "Z" answers
// to z and a text of two characters matches nothing. If two boxes hold the same key, the first in
// the order red, blue, green, yellow wins.
QComboBox* keyBox(QWidget* parent, QStyle* style, QRect geometry, const QColor& ground, const QColor& text,
                  const QString& key, const QString& lamp)
{
    auto* box = new QComboBox(parent);
    // A screen reader on this desktop names a combo box by its text, the key; the lamp it
    // belongs to is said in the description.
    box->setAccessibleDescription(lamp);
    box->setStyle(style);
    // Must precede setCompleter, which works on the line edit that this call creates.
    box->setEditable(true);
    // Typed text stays as typed: no completion to an entry, no new entries.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(keyEntries());
    // Needs the entries already added: findText gives -1 for a missing key, which would leave the
    // box without a selection.
    box->setCurrentIndex(box->findText(key));
    box->setGeometry(geometry);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
    return box;
}

} // namespace

TFormControls::TFormControls(QWidget* owner) : QDialog(owner, DialogFrame::FixedFlags)
{
    setWindowTitle(tr("Ohjaimet"));
    setFont(defaultFont());
    setFixedSize(266, 162);
    setPositionScreenCenter(this);
    DeferredCreation::later([this] { createControls(); });
}

void TFormControls::createControls()
{
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setGeometry(8, 8, 249, 105);
    RadioGroup1->SetCaption(tr(" Valitse ohjain "));
    RadioGroup1->SetItems({tr("Hiiri"), tr("Näppäimistö")});
    RadioGroup1->SetItemIndex(0);

    // One style serves all four boxes. QWidget::setStyle takes no ownership, so the dialog is made
    // its parent.
    auto* boxStyle = new SlimComboStyle;
    boxStyle->setParent(this);
    const QColor text = palette().color(QPalette::Text);
    // The boxes are the dialog's children, not the group's, yet lie within its rectangle; being
    // created after it, they are stacked above it.
    Red = keyBox(this, boxStyle, QRect(96, 75, 33, 21), Colors::clRed, text, QStringLiteral("Z"),
                 tr("Punaisen napin näppäin"));
    Blue = keyBox(this, boxStyle, QRect(136, 75, 33, 21), Colors::clBlue, Colors::clSilver, QStringLiteral("X"),
                  tr("Sinisen napin näppäin"));
    Green = keyBox(this, boxStyle, QRect(176, 75, 33, 21), Colors::clLime, text, QStringLiteral("C"),
                   tr("Vihreän napin näppäin"));
    Yellow = keyBox(this, boxStyle, QRect(216, 75, 33, 21), Colors::clYellow, text, QStringLiteral("V"),
                    tr("Keltaisen napin näppäin"));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(95, 124, 75, 25);
    OKBtn->setDefault(true);
    bindClick(OKBtn, [this] { OKBtnClick(OKBtn); });
}

void TFormControls::OKBtnClick(QObject*)
{
    // Hides the dialog without destroying it, so the boxes keep their texts for play and for the
    // next opening.
    accept();
}

void TFormControls::keyPressEvent(QKeyEvent* event)
{
    // Without a cancel button Escape does not close the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    // QDialog still handles the other keys, such as Enter, which clicks the default button.
    QDialog::keyPressEvent(event);
}

#include "form_controls.moc"
