// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_controls.h"
#include "modality.h"
#include "radio_group.h"
#include "support/modal_script.h"
#include "support/test_main.h"
#include "support/windows.h"
#include "system_colors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Checks the dialog that assigns a key to each colour: its layout, texts, entries, tab order, ways
// of closing and what its boxes keep between openings. Tests that only read properties build a
// TFormControls and inspect it directly. Those that need focus or typing queue steps in a
// ModalScript before calling ShowModal, because that call does not return until the dialog has
// closed. One step is used for each opening, and modals.done() afterwards proves that the steps
// were reached.
QStringList expectedEntries()
{
    QStringList entries;
    // 26 letters, ten digits with the 0 last, and three signs make 39 entries, the number that
    // count() is compared with further down. The order matters, because string lists are compared
    // position by position.
    for (const char* entry :
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
          "U", "V", "W", "X", "Y", "Z", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ",", ".", "*"})
        entries << QString::fromLatin1(entry);
    return entries;
}

// Reads the entries in index order, so the comparison with expectedEntries catches a wrong order
// as well as a missing or doubled entry.
QStringList entriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int index = 0; index < box->count(); ++index)
        entries << box->itemText(index);
    return entries;
}

// Replaces a box's text the way a player does: select it all and type.
void typeInto(QComboBox* box, const QString& text)
{
    QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text would send no key at all and leave the selected text standing, so
    // emptying a box takes Delete.
    if (text.isEmpty())
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    else
        QTest::keyClicks(box->lineEdit(), text);
}

} // namespace

class TestFormControls : public QObject {
    Q_OBJECT

private slots:
    void eachControlStandsAtItsPlaceOnTheDialog_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(8, 8, 249, 105);
        QTest::newRow("Red") << "Red" << QRect(96, 75, 33, 21);
        QTest::newRow("Blue") << "Blue" << QRect(136, 75, 33, 21);
        QTest::newRow("Green") << "Green" << QRect(176, 75, 33, 21);
        QTest::newRow("Yellow") << "Yellow" << QRect(216, 75, 33, 21);
        QTest::newRow("OKBtn") << "OKBtn" << QRect(95, 124, 75, 25);
        // clang-format on
    }
    void eachControlStandsAtItsPlaceOnTheDialog()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TFormControls form;
        const QHash<QString, QWidget*> controls{
            {"RadioGroup1", form.RadioGroup1}, {"Red", form.Red},    {"Blue", form.Blue}, {"Green", form.Green},
            {"Yellow", form.Yellow},           {"OKBtn", form.OKBtn}};
        QCOMPARE(controls[name]->parentWidget(), &form);
        QCOMPARE(controls[name]->geometry(), geometry);
    }

    void isAFixedDialog()
    {
        TFormControls form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Ohjaimet"));
        // Equal minimum and maximum sizes are what keep the dialog from being resized.
        QCOMPARE(form.minimumSize(), QSize(266, 162));
        QCOMPARE(form.maximumSize(), QSize(266, 162));
        QCOMPARE(form.font().pixelSize(), 11);
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(
            !(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));

        QCOMPARE(form.RadioGroup1->Caption(), QStringLiteral(" Valitse ohjain "));
        QCOMPARE(form.RadioGroup1->Items(), (QStringList{"Hiiri", "Näppäimistö"}));
        QCOMPARE(form.RadioGroup1->ItemIndex(), 0);
        QCOMPARE(form.OKBtn->text(), QStringLiteral("OK"));
        QVERIFY(form.OKBtn->isDefault());
    }

    void theBoxesOfferTheKeysAndStartOnTheDefaults_data()
    {
        // clang-format off
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("Red") << "Red" << "Z" << Colors::clRed;
        QTest::newRow("Blue") << "Blue" << "X" << Colors::clBlue;
        QTest::newRow("Green") << "Green" << "C" << Colors::clLime;
        QTest::newRow("Yellow") << "Yellow" << "V" << Colors::clYellow;
        // clang-format on
    }
    void theBoxesOfferTheKeysAndStartOnTheDefaults()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QColor, ground);
        TFormControls form;
        const QHash<QString, QComboBox*> boxes{
            {"Red", form.Red}, {"Blue", form.Blue}, {"Green", form.Green}, {"Yellow", form.Yellow}};
        QComboBox* combo = boxes[box];
        QVERIFY(combo->isEditable());
        QCOMPARE(entriesOf(combo), expectedEntries());
        QCOMPARE(combo->currentText(), key);

        // The edit field shows the box's colour beside its letter.
        const QImage image = form.grab().toImage();
        // For Red at (96, 75), 33 by 21, bottomLeft() is (96, 95), because QRect's bottom is y +
        // height - 1. The offset gives (99, 91), a point just inside the lower left corner of the
        // field. It is used directly as an image pixel, which fits a device pixel ratio of 1.
        const QPoint inside = combo->geometry().bottomLeft() + QPoint(3, -4);
        QCOMPARE(image.pixelColor(inside), ground);
        const QColor text = combo->palette().color(QPalette::Text);
        // Only the blue box has a text colour of its own, silver; the others keep the form's.
        QCOMPARE(text, box == "Blue" ? Colors::clSilver : form.palette().color(QPalette::Text));
    }

    void tabGoesThroughTheControlsInTheirOrder()
    {
        TFormControls form;
        ModalScript modals;
        modals.then([&](QWidget* window) {
            QVERIFY(activate(window));
            QCOMPARE(QApplication::focusWidget(), form.RadioGroup1->Buttons()[0]);
            const QList<QWidget*> order{form.Red,    form.Blue,  form.Green,
                                        form.Yellow, form.OKBtn, form.RadioGroup1->Buttons()[0]};
            for (QWidget* next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            // The group is one stop, at its selected item.
            form.RadioGroup1->SetItemIndex(1);
            form.OKBtn->setFocus();
            QTest::keyClick(form.OKBtn, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.RadioGroup1->Buttons()[1]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.Red);
        });
        ShowModal(&form);
        QVERIFY(modals.done());
    }

    void closesByOkEnterOrTheCloseBoxButNotEscape_data()
    {
        // clang-format off
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("result");
        QTest::newRow("OK clicked") << "ok" << true << int(QDialog::Accepted);
        QTest::newRow("Enter in a box") << "enter" << true << int(QDialog::Accepted);
        QTest::newRow("Enter on the mode") << "enter-radio" << true << int(QDialog::Accepted);
        QTest::newRow("close box") << "close" << true << int(QDialog::Rejected);
        QTest::newRow("Escape") << "escape" << false << int(QDialog::Rejected);
        // clang-format on
    }
    void closesByOkEnterOrTheCloseBoxButNotEscape()
    {
        QFETCH(QString, way);
        QFETCH(bool, closes);
        QFETCH(int, result);
        TFormControls form;
        ModalScript modals;
        modals.then([&](QWidget* window) {
            QVERIFY(activate(window));
            if (way == "ok")
                QTest::mouseClick(form.OKBtn, Qt::LeftButton);
            else if (way == "enter")
                QTest::keyClick(form.Green->lineEdit(), Qt::Key_Return);
            else if (way == "enter-radio")
                QTest::keyClick(form.RadioGroup1->Buttons()[0], Qt::Key_Enter);
            else if (way == "close")
                window->close();
            else
                QTest::keyClick(form.Red->lineEdit(), Qt::Key_Escape);
            QCOMPARE(window->isVisible(), !closes);
        });
        QCOMPARE(ShowModal(&form), result);
        QVERIFY(modals.done());
    }

    void whatTheBoxesHoldWhenClosedStays()
    {
        TFormControls form;
        ModalScript modals;
        modals.then([&](QWidget* window) {
            QVERIFY(activate(window));
            typeInto(form.Red, QStringLiteral("q"));
            typeInto(form.Blue, QStringLiteral("Ä"));
            typeInto(form.Green, QString());
            typeInto(form.Yellow, QStringLiteral("ab"));
            // Enter neither turns the letter into the entry it resembles nor adds an entry.
            QTest::keyClick(form.Red->lineEdit(), Qt::Key_Return);
        });
        modals.then([&](QWidget* window) {
            QVERIFY(activate(window));
            // An entry picked from the list.
            form.Red->lineEdit()->setFocus();
            QTest::keyClick(form.Red, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(form.Red->view()->isVisible());
            QTest::keyClick(form.Red->view(), Qt::Key_End);
            QTest::keyClick(form.Red->view(), Qt::Key_Return);
            QCOMPARE(form.Red->currentText(), QStringLiteral("*"));
            window->close();
        });

        ShowModal(&form);
        const QStringList typed{form.Red->currentText(), form.Blue->currentText(), form.Green->currentText(),
                                form.Yellow->currentText()};
        QCOMPARE(typed, (QStringList{"q", "Ä", "", "ab"}));
        QCOMPARE(form.Red->count(), 39);

        ShowModal(&form);
        QCOMPARE(form.Red->currentText(), QStringLiteral("*"));
        QCOMPARE(form.Blue->currentText(), QStringLiteral("Ä"));
        QVERIFY(modals.done());
    }

    void opensCentredTheFirstTimeOnly()
    {
        TFormControls form;
        ModalScript modals;
        QPoint centre, placed;
        // Both positions are taken while the dialog is open, because the frame is part of them.
        modals.then([&](QWidget* window) { centre = window->frameGeometry().center(); });
        modals.then([&](QWidget* window) { placed = window->pos(); });
        ShowModal(&form);
        // Give or take the frame, which the window system adds only once the window shows.
        const QPoint offCentre = centre - form.screen()->geometry().center();
        QVERIFY(std::abs(offCentre.x()) <= 3 && std::abs(offCentre.y()) <= 3);
        // Moved while closed, so a dialog that centred itself at each opening would lose this
        // position and fail the comparison below.
        form.move(40, 60);
        ShowModal(&form);
        QCOMPARE(placed, QPoint(40, 60));
        QVERIFY(modals.done());
    }
};

SPARVIK_TEST_MAIN(TestFormControls)
#include "test_form_controls.moc"
