// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_top_ten.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "key_guard.h"
#include "modality.h"
#include "support/keyboard.h"
#include "support/modal_script.h"
#include "support/scratch_dir.h"
#include "support/test_main.h"
#include "support/test_platform.h"
#include "support/windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace {

// Drives the top-ten window with simulated keys and checks the screen and the table file behind
// it. A test gets a fresh folder holding these ten rows and a new form, calls Prepare with a
// score, queues steps in a ModalScript and then calls showModal. The steps must be queued first,
// because they run while the window is open. Keys pass through keyTarget, so the focus decides
// whether a key reaches the name field, the button or the window itself.
const QByteArray Standard("A|90\r\nB|80\r\nC|70\r\nD|60\r\nE|50\r\nF|40\r\nG|30\r\nH|20\r\nI|10\r\nJ|5\r\n");

// The target is looked up anew at each press, so a Tab or a closed name field changes where the
// next key lands.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Keyboard::key(keyTarget(window), key, modifiers);
}

// The target is chosen once for the whole text, so the text must not contain a key that moves the
// focus.
void typeText(QWidget* window, const QString& text)
{
    Keyboard::type(keyTarget(window), text);
}

} // namespace

class TestFormTopTen : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDir> dir;
    std::unique_ptr<TFormTopTen> form;
    TestPlatform platform;
    // A reference into platform, which therefore has to be declared before it.
    VirtualClock& clock = platform.clock;

    // isVisible also asks that the parents are shown, so this is false for a form that has not
    // been opened, even with an entry pending.
    bool entryOnScreen() const { return form->HC->EditNimi->isVisible() && form->HC->ButtonOK->isVisible(); }

    // Shows the window modally, runs the steps on it, and checks that each expected modal
    // window came and nothing else.
    void showModal(ModalScript& script)
    {
        // The delay is taken from KeyGuard instead of being written as a number, so the script
        // follows a change of that constant.
        script.reactAfter(&clock, KeyGuard::HurryMs);
        ShowModal(form.get());
        // The steps hold most of the checks, so a step that did not run would let a test pass
        // without testing anything.
        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), QStringList());
    }

private slots:
    void init()
    {
        dir = std::make_unique<ScratchDir>();
        // The name must be the one the form gives its table, and the file must be there before a
        // test calls Prepare.
        dir->write("hiscrs.kvx", Standard);
        form = std::make_unique<TFormTopTen>();
    }
    void cleanup()
    {
        // The form goes first, so no window is left working on a folder that has been removed.
        form.reset();
        dir.reset();
    }

    void design()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Sparvik Top 10"));
        QCOMPARE(form->minimumSize(), QSize(243, 318));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(form->maximumSize(), QSize(243, 318));
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form->HC->FileName(), QStringLiteral("hiscrs.kvx"));
        QCOMPARE(form->Label10->text(), QStringLiteral("10."));
        QVERIFY(!entryOnScreen());
    }

    void prepare_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place"); // 0: no entry
        // Minus one is how a caller asks for the table alone, as the tests below do with
        // Prepare(-1).
        QTest::newRow("no score") << -1 << 0;
        QTest::newRow("below the tenth") << 4 << 0;
        // The caller asks for more than the tenth score before it prepares an entry.
        QTest::newRow("equal to the tenth") << 5 << 10;
        // 55 lies under D with 60 and above E with 50, so it takes E's place, the fifth.
        QTest::newRow("between") << 55 << 5;
        QTest::newRow("best") << 95 << 1;
    }
    void prepare()
    {
        QFETCH(int, score);
        QFETCH(int, place);
        form->Prepare(score);
        QCOMPARE(form->HC->row(1)->FNimi->text(), QStringLiteral("A"));
        // The window is not opened in this test, so isVisible would be false for each row;
        // isVisibleTo tells whether the field would show along with the form.
        QCOMPARE(form->HC->EditNimi->isVisibleTo(form.get()), place != 0);
        if (place)
            QCOMPARE(form->HC->PendingPlace(), place);
    }

    void enterConfirmsAndTheNextCharacterCloses()
    {
        form->Prepare(95);
        ModalScript script;
        script.then([&](QWidget* window) {
            QVERIFY(activate(window));
            QCOMPARE(QApplication::focusWidget(), form->HC->EditNimi);
            typeText(window, "Ann");
            press(window, Qt::Key_Return);
            QVERIFY(window->isVisible());
            QVERIFY(!form->HC->EditNimi->isVisible() && !form->HC->ButtonOK->isVisible());
            QCOMPARE(dir->read("hiscrs.kvx"), "Ann|95\r\n" + Standard.chopped(5));
            QCOMPARE(form->HC->row(1)->FNimi->text(), QStringLiteral("Ann"));

            press(window, Qt::Key_X);
            QVERIFY(!window->isVisible());
        });
        showModal(script);
    }

    void aCharacterKeyClosesTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("esc") << int(Qt::Key_Escape);
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("digit") << int(Qt::Key_7);
    }
    void aCharacterKeyClosesTheWindow()
    {
        QFETCH(int, key);
        form->Prepare(-1);
        ModalScript script;
        script.then([&](QWidget* window) {
            QVERIFY(activate(window));
            for (Qt::Key silent :
                 {Qt::Key_Left, Qt::Key_Down, Qt::Key_F1, Qt::Key_Shift, Qt::Key_Home, Qt::Key_Delete, Qt::Key_Insert})
                press(window, silent);
            press(window, Qt::Key_Delete, Qt::KeypadModifier);
            press(window, Qt::Key_A, Qt::AltModifier);
            QVERIFY(window->isVisible());
            press(window, Qt::Key(key));
            QVERIFY(!window->isVisible());
        });
        showModal(script);
        QCOMPARE(dir->read("hiscrs.kvx"), Standard);
    }

    void keysGoToTheNameFieldWhileItIsOnScreen()
    {
        form->Prepare(95);
        ModalScript script;
        script.then([&](QWidget* window) {
            QVERIFY(activate(window));
            form->HC->EditNimi->clear();
            press(window, Qt::Key_Escape);
            press(window, Qt::Key_B);
            press(window, Qt::Key_Space);
            press(window, Qt::Key_Left);
            QVERIFY(window->isVisible());
            QCOMPARE(form->HC->EditNimi->text(), QStringLiteral("b "));
            // With the OK button focused, Esc does not close the window either.
            press(window, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->HC->ButtonOK);
            press(window, Qt::Key_Escape);
            QVERIFY(window->isVisible());
        });
        showModal(script);
    }

    void anEntryLeftOpenShowsAgain()
    {
        form->Prepare(55);
        ModalScript script;
        script.then([&](QWidget* window) {
            QVERIFY(activate(window));
            typeText(window, "Eve");
            window->close(); // the close box
            QVERIFY(!window->isVisible());
        });
        showModal(script);
        QCOMPARE(dir->read("hiscrs.kvx"), Standard);

        form->Prepare(-1);
        script.then([&](QWidget* window) {
            QVERIFY(activate(window));
            QVERIFY(entryOnScreen());
            QCOMPARE(QApplication::focusWidget(), form->HC->EditNimi);
            QCOMPARE(form->HC->EditNimi->text(), QStringLiteral("Eve"));
            press(window, Qt::Key_Return);
            press(window, Qt::Key_Escape);
            QVERIFY(!window->isVisible());
        });
        showModal(script);
        QVERIFY(dir->read("hiscrs.kvx").startsWith("A|90\r\nB|80\r\nC|70\r\nD|60\r\nEve|55\r\nE|50\r\n"));
    }

    // The record is not lost: the entry stays with its name over the table as the file
    // holds it, and Enter saves it once the file takes it.
    void aFailedSaveIsReportedAndTheEntryStaysForAnotherTry()
    {
        dir->chmod("hiscrs.kvx", 0444);
        form->Prepare(95);
        ModalScript script;
        QString error;
        script
            .then([&](QWidget* window) {
                QVERIFY(activate(window));
                typeText(window, "Ann");
                press(window, Qt::Key_Return);
                QVERIFY(window->isVisible());
                QVERIFY(entryOnScreen());
                QCOMPARE(form->HC->EditNimi->text(), QStringLiteral("Ann"));
                QCOMPARE(form->HC->row(1)->FNimi->text(), QStringLiteral("A"));
                QVERIFY(activate(window));
                QCOMPARE(QApplication::focusWidget(), form->HC->EditNimi);
                dir->chmod("hiscrs.kvx", 0644);
                press(window, Qt::Key_Return);
                QVERIFY(!entryOnScreen());
                QCOMPARE(form->HC->row(1)->FNimi->text(), QStringLiteral("Ann"));
                press(window, Qt::Key_Space);
                QVERIFY(!window->isVisible());
            })
            .then([&](QWidget* box) { error = ModalScript::describe(box); });
        showModal(script);
        QCOMPARE(error, QStringLiteral("Sparvik: File access denied"));
        QVERIFY(dir->read("hiscrs.kvx").startsWith("Ann|95\r\nA|90\r\nB|80\r\n"));
        QCOMPARE(dir->read("hiscrs.kvx").count("Ann|"), 1);
    }
};

SPARVIK_TEST_MAIN(TestFormTopTen)
#include "test_form_top_ten.moc"
