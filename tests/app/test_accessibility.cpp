// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "focus_cue.h"
#include "form_about.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "form_splash.h"
#include "form_top_ten.h"
#include "forms.h"
#include "game_button.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "image_control.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "modality.h"
#include "radio_group.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/tables.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

// What a screen reader is told about the game's windows: every control has a Finnish name,
// and the controls that show a state keep saying the state they show.
namespace {

// An object without an interface gives a marker text instead of a null dereference, and the marker
// cannot be mistaken for an empty name or description.
QString accessible(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QStringLiteral("<no interface>");
}

QString nameOf(QObject* object)
{
    return accessible(object, QAccessible::Name);
}

QString descriptionOf(QObject* object)
{
    return accessible(object, QAccessible::Description);
}

// One row of a comparison. The description defaults to empty, so a row that leaves it out demands
// that the control has none.
struct Expected {
    const char* what;
    QObject* object;
    QString name;
    QString description = {};
};

// A failing row ends this function but not the test that called it: the rows after it go
// unchecked, while the caller runs on.
void compareAll(std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) {
        // Both values go to one arg() call, so a percent sign in a name, as in "100% Ville", is
        // not taken for a place marker.
        QVERIFY2(nameOf(e.object) == e.name,
                 qPrintable(QStringLiteral("%1: name \"%2\"").arg(e.what, nameOf(e.object))));
        QVERIFY2(descriptionOf(e.object) == e.description,
                 qPrintable(QStringLiteral("%1: description \"%2\"").arg(e.what, descriptionOf(e.object))));
    }
}

// Indexes 0 to 3 are red, blue, green and yellow, as the main window's test spells out.
TPeliNappi* lamp(int index)
{
    return gameState().Buttons.at(index);
}

QAccessible::Role roleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->role();
}

QAccessible::State stateOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->state();
}

QStringList actionsOf(QObject* object)
{
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(object)->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

void press(QObject* object)
{
    QAccessible::queryAccessibleInterface(object)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents(); // the press runs once the request has returned
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // The focus shows once the keyboard moves it, in that window and in every window after;
    // a hall-of-fame row shows it reversed. First: the application keeps it from then on.
    void theFocusShowsOnceTheKeyboardMovesIt()
    {
        ProgramRun run;
        run.passSplash();
        run.modals.thenClose();
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(!FocusCue::shownIn(FormSparvik));
        QVERIFY(!FocusCue::shownIn(FormTopTen));

        FormSparvik->RadioGroupGames->Buttons().at(0)->setFocus();
        ProgramRun::key(Qt::Key_Down);
        QVERIFY(FocusCue::shownIn(FormSparvik));
        QColor face;
        run.modals.then([&](QWidget* window) {
            QVERIFY(FocusCue::shownIn(window));
            window->setFocus();
            ProgramRun::key(Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), FormTopTen->HC->row(1));
            face = FormTopTen->HC->row(1)->FNimi->palette().color(QPalette::Window);
            ProgramRun::key(Qt::Key_Tab);
            window->close();
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());
        QCOMPARE(face, QColor(Qt::white));
        QCOMPARE(FormTopTen->HC->row(1)->FNimi->palette().color(QPalette::Window), QColor(0, 102, 204));
    }

    void theMainWindowsControlsAreNamed()
    {
        ProgramRun run;
        run.passSplash();
        TFormSparvik* f = FormSparvik;
        const QList<QRadioButton*>& modes = f->RadioGroupGames->Buttons();
        // This is the state before any game: no lamp lit, score 00, level and presses at 1. The
        // two number labels have the number itself as their name, so what it counts is left to the
        // description.
        compareAll({
            {"new game", f->ButtonNewGame, "Uusi peli"},
            {"top 10", f->ButtonTop10, "Top 10"},
            {"mode choice", f->RadioGroupGames, "Peli"},
            {"Speedy", modes.at(0), "Speedy"},
            {"Memory", modes.at(1), "Memory"},
            {"Twisted", modes.at(2), "Twisted"},
            {"logo", f->ImageLogo, "Sparvik", "Tietoja Sparvikista"},
            {"score", f->LCDLabelScore, "Pisteet: 00"},
            {"board", f->Napit, "Napit"},
            {"red lamp", lamp(0), "Punainen nappi", "sammunut"},
            {"blue lamp", lamp(1), "Sininen nappi", "sammunut"},
            {"green lamp", lamp(2), "Vihreä nappi", "sammunut"},
            {"yellow lamp", lamp(3), "Keltainen nappi", "sammunut"},
            {"level caption", f->Label1, "Taso:"},
            {"level", f->LabelLevel, "1", "Taso"},
            {"presses caption", f->Label2, "Nappeja painettavana:"},
            {"presses left", f->LabelLKM, "1", "Nappeja painettavana"},
        });
    }

    void aLampSaysWhetherItIsLit()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.newGame();
        QVERIFY(player.nextTick());
        const int lit = Player::litLamps().value(0, -1);
        QVERIFY(lit >= 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(descriptionOf(lamp(i)), i == lit ? QStringLiteral("palaa") : QStringLiteral("sammunut"));
        QVERIFY(stateOf(lamp(lit)).checked);
        QVERIFY(player.nextTick()); // the next lamp darkens this one
        QCOMPARE(descriptionOf(lamp(lit)), QStringLiteral("sammunut"));
        QVERIFY(!stateOf(lamp(lit)).checked);

        // A lamp given another colour takes that colour's name.
        TPeliNappi loose(nullptr);
        loose.SetVari(TVari::Yellow);
        QCOMPARE(nameOf(&loose), QStringLiteral("Keltainen nappi"));
    }

    void theScoreAndTheMemoryCountsAreReadAsTheyChange()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.chooseMode(QStringLiteral("Memory"));
        player.newGame();
        player.playMemoryLevel(); // level 1: one lamp
        // One right press makes the score 01, and level 2 asks for two presses. The score keeps
        // its two digits when read aloud.
        QCOMPARE(nameOf(FormSparvik->LCDLabelScore), QStringLiteral("Pisteet: 01"));
        QCOMPARE(nameOf(FormSparvik->LabelLevel), QStringLiteral("2"));
        QCOMPARE(nameOf(FormSparvik->LabelLKM), QStringLiteral("2"));
    }

    // Roles a screen reader knows, and the press it offers where a click does something.
    void theCustomControlsHaveTheirRolesAndActions()
    {
        ProgramRun run;
        run.passSplash();
        const QString pressName = QAccessibleActionInterface::pressAction();
        const struct {
            const char* what;
            QObject* object;
            QAccessible::Role role;
            bool presses;
        } expected[] = {
            {"red lamp", lamp(0), QAccessible::Button, true},
            {"blue lamp", lamp(1), QAccessible::Button, true},
            {"green lamp", lamp(2), QAccessible::Button, true},
            {"yellow lamp", lamp(3), QAccessible::Button, true},
            {"board", FormSparvik->Napit, QAccessible::Grouping, false},
            {"home page", FormAbout->Label2, QAccessible::Link, true},
            {"row 1", FormTopTen->HC->row(1), QAccessible::ListItem, false},
            {"row 10", FormTopTen->HC->row(10), QAccessible::ListItem, false},
        };
        for (const auto& e : expected) {
            QVERIFY2(roleOf(e.object) == e.role, e.what);
            QVERIFY2(actionsOf(e.object).contains(pressName) == e.presses, e.what);
        }
        QVERIFY(stateOf(lamp(0)).checkable);
        QVERIFY(stateOf(FormSparvik->Napit).focusable);
    }

    // A lamp's press action is a click: the lit lamp scores.
    void aLampsPressActionPressesIt()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.newGame();
        QVERIFY(player.nextTick());
        const int lit = Player::litLamps().value(0, -1);
        QVERIFY(lit >= 0);
        press(lamp(lit));
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("01"));
    }

    // F2 hands the keyboard to the board before the commands go grey; the board then says
    // the game, each lamp as it lights and each Memory level; the game-over box says the score.
    void theBoardSaysWhatHappensAndTheGameOverBoxTheScore()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.chooseMode(QStringLiteral("Memory"));
        TFormSparvik* f = FormSparvik;
        bool commandsOnAtFocus = false;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
                if (now == f->Napit)
                    commandsOnAtFocus = f->ButtonNewGame->isEnabled() && f->RadioGroupGames->isEnabled();
            });
        ProgramRun::key(Qt::Key_F2);
        QObject::disconnect(watch);
        QCOMPARE(QApplication::focusWidget(), f->Napit);
        QVERIFY(commandsOnAtFocus);
        QCOMPARE(descriptionOf(f->Napit), QStringLiteral("Uusi peli: Memory. Taso 1, painettavana 1."));

        const QStringList colours{QStringLiteral("Punainen"), QStringLiteral("Sininen"), QStringLiteral("Vihreä"),
                                  QStringLiteral("Keltainen")};
        for (int level = 1; level <= 3; ++level) {
            QList<int> shown;
            while (player.nextTick()) {
                if (const QList<int> lit = Player::litLamps(); !lit.isEmpty()) {
                    QCOMPARE(descriptionOf(f->Napit), colours.at(lit.first()) + QStringLiteral(" palaa"));
                    shown << lit.first();
                }
            }
            QCOMPARE(shown.size(), level);
            for (int lamp : shown)
                Player::clickLamp(lamp);
            QCOMPARE(descriptionOf(f->Napit), QStringLiteral("Taso %1, painettavana %1.").arg(level + 1));
        }
        QCOMPARE(QApplication::focusWidget(), f->Napit);

        QString name, description;
        run.modals.then([&](QWidget* box) {
            name = accessible(box, QAccessible::Name);
            description = accessible(box, QAccessible::Description);
            ProgramRun::key(Qt::Key_Return);
        });
        run.modals.thenClose(); // the hall of fame
        ProgramRun::type(QStringLiteral("q")); // bound to no lamp: game over
        QVERIFY(run.modals.done());
        QCOMPARE(name, QStringLiteral("Game over"));
        QCOMPARE(description, QStringLiteral("Pisteet: 6"));
    }

    void theControlsDialogNamesItsKeys()
    {
        ProgramRun run;
        run.passSplash();
        TFormControls* c = FormControls;
        // The combo boxes are read by the key they show, so these names hold only for the keys Z,
        // X, C and V that the dialog has after this start.
        compareAll({
            {"choice", c->RadioGroup1, "Valitse ohjain"},
            {"mouse", c->RadioGroup1->Buttons().at(0), "Hiiri"},
            {"keyboard", c->RadioGroup1->Buttons().at(1), "Näppäimistö"},
            // Named by their keys, as this desktop names combo boxes; described by their lamps.
            {"red key", c->Red, "Z", "Punaisen napin näppäin"},
            {"blue key", c->Blue, "X", "Sinisen napin näppäin"},
            {"green key", c->Green, "C", "Vihreän napin näppäin"},
            {"yellow key", c->Yellow, "V", "Keltaisen napin näppäin"},
            {"ok", c->OKBtn, "OK"},
        });
    }

    void theHallOfFameReadsEachRowAsOneLine()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", tableFile({{"Ann", 57}, {"Bo Ek", 41}, {"100% Ville", 30}, {" ", 0}}));
        FormTopTen->Prepare(35);
        THiScore* hc = FormTopTen->HC;
        compareAll({
            {"title", FormTopTen->ImageHall, "Hall of Fame"},
            {"name field", hc->EditNimi, "Nimi", "Ennätys: sija 3, pisteet 35"},
            {"ok", hc->ButtonOK, "OK"},
            {"row 1", hc->row(1), "1. Ann 57"},
            {"row 2", hc->row(2), "2. Bo Ek 41"},
            {"row 3", hc->row(3), "3. 100% Ville 30"},
            {"empty row", hc->row(4), "4. 0"},
            {"row past the file", hc->row(10), "10. 0"},
        });

        // The entry moves the rows, and their lines with them.
        hc->EditNimi->setText(QStringLiteral("Uusi"));
        hc->ButtonOKClick(hc->ButtonOK);
        compareAll({
            {"new row 3", hc->row(3), "3. Uusi 35"},
            {"row 3 moved down", hc->row(4), "4. 100% Ville 30"},
        });
    }

    // After OK the keyboard is on the new row; Tab reads on down the list, and the first
    // character key still closes the window.
    void theHallOfFameFocusesTheNewRowAndTabReadsTheRows()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", tableFile({{"Ann", 57}, {"Bo Ek", 41}, {"Cid", 30}}));
        FormTopTen->Prepare(45);
        bool closed = false;
        run.modals.then([&](QWidget* window) {
            ProgramRun::type(QStringLiteral("Uusi"));
            ProgramRun::key(Qt::Key_Return);
            QCOMPARE(window->focusWidget(), FormTopTen->HC->row(2));
            ProgramRun::key(Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), FormTopTen->HC->row(3));
            QCOMPARE(nameOf(window->focusWidget()), QStringLiteral("3. Bo Ek 41"));
            ProgramRun::type(QStringLiteral("x"));
            closed = !window->isVisible();
        });
        ShowModal(FormTopTen);
        QVERIFY(closed);
    }

    // The home page is a link for the keyboard: Tab reaches it and Enter opens it.
    void theLinkOpensWithEnter()
    {
        ProgramRun run;
        run.passSplash();
        run.modals.then([&](QWidget* window) {
            for (int i = 0; i < 8 && window->focusWidget() != FormAbout->Label2; ++i)
                ProgramRun::key(Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), FormAbout->Label2);
            ProgramRun::key(Qt::Key_Return);
            QVERIFY(window->isVisible()); // Enter on the link is not OK
            window->close();
        });
        FormSparvik->MenuAbout->trigger();
        QCOMPARE(run.opened, QList<QUrl>{QUrl(TFormAbout::HomePage)});
    }

    void theAboutBoxAndTheSplashAreNamed()
    {
        // The splash is not passed here, since its picture is one of the things asked about.
        ProgramRun run;
        compareAll({
            {"splash", FormSplash->Image1, "Sparvik"},
            {"logo", FormAbout->Image1, "Sparvik"},
            {"memo", FormAbout->Memo1, "Versio ja tekijät"},
            {"address", FormAbout->Label2, TFormAbout::HomePage, "Avaa kotisivun selaimessa"},
            {"ok", FormAbout->OKBtn, "OK"},
        });
        // The memo's name says what it is, while its text is the accessible value; only the
        // beginning is compared.
        QVERIFY(accessible(FormAbout->Memo1, QAccessible::Value).startsWith(QStringLiteral("Sparvik v2.2 (32-bit)")));
    }
};

SPARVIK_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
