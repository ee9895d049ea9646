// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "radio_group.h"
#include "support/test_main.h"

#include <QRadioButton>

// Checks how a radio group places its buttons, tracks the selected item and reports changes
// through OnClick. Most of the tests work on a small fixture window that counts those reports,
// while the layout test uses a bare group and compares button rectangles. The index kept by the
// group and the state of the actual buttons are read separately, so that one cannot drift from the
// other unnoticed. Input is sent to the buttons, as a player would give it.
class TestRadioGroup : public QObject {
    Q_OBJECT

    // The mode group of the main window.
    struct Modes {
        // Must stay declared before the group: members are initialised in this order, and the
        // group is built with the window's address.
        QWidget window;
        TRadioGroup* group = new TRadioGroup(&window);
        int clicks = 0;

        // The order matters. Items go in before the index, since an index is held to the items
        // present, and the handler comes last, so that the selection made here is not counted and
        // a test starts with clicks at 0.
        Modes()
        {
            window.setFont(designFont(QStringLiteral("MS Sans Serif"), 12));
            group->setGeometry(8, 128, 73, 105);
            group->SetCaption(QStringLiteral(" Peli"));
            group->SetItems({QStringLiteral("Speedy"), QStringLiteral("Memory"), QStringLiteral("Twisted")});
            group->SetItemIndex(0);
            group->OnClick = [this](QObject* sender) {
                // A failed comparison returns from the handler only, so a wrong sender is recorded
                // as a failure and also leaves the count one short.
                QCOMPARE(sender, group);
                ++clicks;
            };
            window.resize(100, 250);
            window.show();
            window.activateWindow();
        }
        // Reads the buttons, not the group's index, so a test can hold the two against each other.
        QList<bool> checked() const
        {
            QList<bool> states;
            for (QRadioButton* button : group->Buttons())
                states << button->isChecked();
            return states;
        }
    };

private slots:
    void sharesItsHeightAmongTheButtons_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("items");
        // In these rows the room is the height less the text height less 5, as in 105 - 14 - 5 =
        // 86. The first button starts at the text height plus 1 plus half the remainder, rounded
        // down: 14 + 1 + 1 = 16, and 13 + 1 + 0 = 14. A button is 10 narrower than its group.
        QTest::addColumn<QList<QRect>>("buttons");
        // Text 14 high: room 86, buttons 28 high, 2 left over.
        QTest::newRow("mode group") << QSize(73, 105) << 12 << 3
                                    << QList<QRect>{{8, 16, 63, 28}, {8, 44, 63, 28}, {8, 72, 63, 28}};
        // Text 13 high: room 87, buttons 43 high, 1 left over.
        QTest::newRow("controls group") << QSize(249, 105) << 11 << 2
                                        << QList<QRect>{{8, 14, 239, 43}, {8, 57, 239, 43}};
        // Room 42, buttons 10 high, 2 left over: half of it goes above.
        QTest::newRow("four items") << QSize(100, 60) << 11 << 4
                                    << QList<QRect>{{8, 15, 90, 10}, {8, 25, 90, 10}, {8, 35, 90, 10}, {8, 45, 90, 10}};
    }
    void sharesItsHeightAmongTheButtons()
    {
        QFETCH(QSize, size);
        QFETCH(int, fontHeight);
        QFETCH(int, items);
        QFETCH(QList<QRect>, buttons);
        TRadioGroup group;
        group.SetItems(QStringList(items, QStringLiteral("item")));
        group.resize(size);
        group.show();
        // Set after the items, the size and the showing, so the expected places come out only if a
        // font change lays the buttons out again.
        group.setFont(designFont(QStringLiteral("MS Sans Serif"), fontHeight));
        // The expected rectangles rest on this text height. Checking it first tells a different
        // font apart from a wrong layout.
        QCOMPARE(group.fontMetrics().height(), fontHeight + 2);
        QList<QRect> placed;
        for (QRadioButton* button : group.Buttons())
            placed << button->geometry();
        QCOMPARE(placed, buttons);
    }

    void theLayoutSelectsWithoutAnEvent()
    {
        Modes modes;
        QCOMPARE(modes.group->Caption(), QStringLiteral(" Peli"));
        QCOMPARE(modes.group->Items(), (QStringList{"Speedy", "Memory", "Twisted"}));
        QCOMPARE(modes.group->ItemIndex(), 0);
        QCOMPARE(modes.checked(), (QList<bool>{true, false, false}));
        // Item 0 was selected before the handler was attached. Selecting it again is the one call
        // here that could count, and it must not.
        modes.group->SetItemIndex(0);
        QCOMPARE(modes.clicks, 0);
    }

    void thePlayerSelectsAnotherItemByMouseOrArrowKeys()
    {
        Modes modes;
        // Without an active window there is no focus widget, and the focus check below would fail.
        QVERIFY(QTest::qWaitForWindowActive(&modes.window));
        QRadioButton* memory = modes.group->Buttons()[1];
        QTest::mouseClick(memory, Qt::LeftButton);
        QCOMPARE(modes.group->ItemIndex(), 1);
        QCOMPARE(modes.clicks, 1);
        // A click on the button already checked changes nothing, so it is not reported again.
        QTest::mouseClick(memory, Qt::LeftButton);
        QCOMPARE(modes.clicks, 1);
        QCOMPARE(QApplication::focusWidget(), memory);

        // The arrow keys carry the selection along with the focus. Down goes from item 1 to item
        // 2, and Up, sent to button 2, goes back to 1; both count like a mouse click.
        QTest::keyClick(memory, Qt::Key_Down);
        QCOMPARE(modes.group->ItemIndex(), 2);
        QCOMPARE(modes.checked(), (QList<bool>{false, false, true}));
        QCOMPARE(modes.clicks, 2);
        QTest::keyClick(modes.group->Buttons()[2], Qt::Key_Up);
        QCOMPARE(modes.group->ItemIndex(), 1);
        QCOMPARE(modes.clicks, 3);
    }

    void settingTheIndexMovesTheSelection_data()
    {
        // Each row starts from the fixture's item 0 of three. An index past the end is cut to the
        // last item, 7 becoming 2, and one below -1 becomes -1. Moving to another item is
        // reported, clearing the selection is not.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("clicks");
        QTest::newRow("the same item: nothing") << 0 << 0 << 0;
        QTest::newRow("another item") << 2 << 2 << 1;
        QTest::newRow("past the end: the last item") << 7 << 2 << 1;
        QTest::newRow("none") << -1 << -1 << 0;
        QTest::newRow("below none: none") << -5 << -1 << 0;
    }
    void settingTheIndexMovesTheSelection()
    {
        QFETCH(int, index);
        QFETCH(int, selected);
        QFETCH(int, clicks);
        Modes modes;
        modes.group->SetItemIndex(index);
        QCOMPARE(modes.group->ItemIndex(), selected);
        // With -1 expected, no item equals it, so the loop then demands that all three buttons are
        // unchecked.
        for (int item = 0; item < 3; ++item)
            QCOMPARE(modes.group->Buttons()[item]->isChecked(), item == selected);
        QCOMPARE(modes.clicks, clicks);
    }

    void newItemsKeepTheSelectionQuietly()
    {
        Modes modes;
        modes.group->SetItemIndex(2);
        // Moving from item 0 to item 2 was reported once; the count starts afresh so that only
        // SetItems is measured.
        modes.clicks = 0;
        modes.group->SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        QCOMPARE(modes.group->ItemIndex(), 2);
        QCOMPARE(modes.checked(), (QList<bool>{false, false, true, false}));
        // A child widget created after its parent is shown stays hidden until it is shown itself,
        // so the added fourth button needs this check.
        QVERIFY(modes.group->Buttons()[3]->isVisible());
        // Index 2 no longer exists among two items, so the selection falls back to the last one,
        // index 1, still without a report.
        modes.group->SetItems({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(modes.group->ItemIndex(), 1);
        QCOMPARE(modes.checked(), (QList<bool>{false, true}));
        QCOMPARE(modes.group->Buttons()[1]->text(), QStringLiteral("b"));
        QCOMPARE(modes.clicks, 0);
    }

    void aDisabledGroupTakesNoSelection()
    {
        Modes modes;
        modes.group->setEnabled(false);
        QVERIFY(!modes.group->Buttons()[1]->isEnabled());
        // Qt gives a disabled widget no mouse or key input, so neither the click on item 1 nor
        // Down on item 0 may move the selection.
        QTest::mouseClick(modes.group->Buttons()[1], Qt::LeftButton);
        QTest::keyClick(modes.group->Buttons()[0], Qt::Key_Down);
        QCOMPARE(modes.group->ItemIndex(), 0);
        QCOMPARE(modes.clicks, 0);
    }
};

SPARVIK_TEST_MAIN(TestRadioGroup)
#include "test_radio_group.moc"
