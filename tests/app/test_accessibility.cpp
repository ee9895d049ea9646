// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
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
#include "radio_group.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/tables.h"
#include "support/test_main.h"

#include <QAccessible>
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

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:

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
        // The -1 stands for no lit lamp and stops the test at the next line, before it could be
        // used as an index.
        const int lit = Player::litLamps().value(0, -1);
        QVERIFY(lit >= 0);
        // All four lamps are asked, so a lamp that wrongly claims to be lit fails as surely as a
        // lit one that stays silent.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(descriptionOf(lamp(i)), i == lit ? QStringLiteral("palaa") : QStringLiteral("sammunut"));
        QVERIFY(player.nextTick()); // the next lamp darkens this one
        QCOMPARE(descriptionOf(lamp(lit)), QStringLiteral("sammunut"));

        // A lamp given another colour takes that colour's name.
        TPeliNappi loose(nullptr);
        // The lamp belongs to no board, and its colour is set after construction, so the name has
        // to follow the setter.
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
        // Three records and a blank one. The blank name leaves just place and points, "4. 0", and
        // row 10, which the file does not reach, reads the same way. The percent sign catches a
        // name being used as a pattern.
        run.writeFile("hiscrs.kvx", TableFile({{"Ann", 57}, {"Bo Ek", 41}, {"100% Ville", 30}, {" ", 0}}));
        // The file has to be written before this call for the rows to show it. The 35 points fall
        // between 41 and 30, which makes the new entry third.
        FormTopTen->Prepare(35);
        THiScore* hc = FormTopTen->HC;
        compareAll({
            {"title", FormTopTen->ImageHall, "Hall of Fame"},
            {"name field", hc->EditNimi, "Nimi"},
            {"ok", hc->ButtonOK, "OK"},
            {"row 1", hc->row(1), "1. Ann 57"},
            {"row 2", hc->row(2), "2. Bo Ek 41"},
            {"row 3", hc->row(3), "3. 100% Ville 30"},
            {"empty row", hc->row(4), "4. 0"},
            {"row past the file", hc->row(10), "10. 0"},
        });

        // The entry moves the rows, and their lines with them.
        hc->EditNimi->setText(QStringLiteral("Uusi"));
        // The handler is called directly, with the button as its sender. It puts 35 in row 3 and
        // pushes the 30 down to row 4.
        hc->ButtonOKClick(hc->ButtonOK);
        compareAll({
            {"new row 3", hc->row(3), "3. Uusi 35"},
            {"row 3 moved down", hc->row(4), "4. 100% Ville 30"},
        });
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
