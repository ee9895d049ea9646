// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_frame.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

// Title bars that ignore a window's hints (Qt's own under Wayland) offer minimise and
// maximise on every dialog; the game keeps its dialogs as they were shown.
class TestDialogFrame : public QObject {
    Q_OBJECT

private slots:
    void aDialogIsKeptAsShownWhateverItsTitleBarOffers_data()
    {
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("kept");
        QTest::newRow("fixed, maximised") << true << false << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
        QTest::newRow("modal, minimised") << false << true << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
        QTest::newRow("resizable, maximised") << false << true << int(Qt::WindowMaximized) << int(Qt::WindowMaximized);
        QTest::newRow("modeless, minimised") << true << false << int(Qt::WindowMinimized) << int(Qt::WindowMinimized);
    }
    void aDialogIsKeptAsShownWhateverItsTitleBarOffers()
    {
        QFETCH(bool, fixedSize);
        QFETCH(bool, modal);
        QFETCH(int, state);
        QFETCH(int, kept);
        QDialog dialog(nullptr, DialogFrame::FixedFlags);
        if (fixedSize)
            dialog.setFixedSize(243, 318);
        else
            dialog.resize(243, 318);
        dialog.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        DialogFrame::showModal(&dialog);
        dialog.setWindowState(Qt::WindowStates(state));
        QCoreApplication::processEvents(); // the state is put back once its change is handled
        QCOMPARE(int(dialog.windowState()), kept);
        if (kept == Qt::WindowNoState)
            QCOMPARE(dialog.size(), QSize(243, 318));
    }
};

SPARVIK_TEST_MAIN(TestDialogFrame)
#include "test_dialog_frame.moc"
