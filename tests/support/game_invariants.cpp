// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_invariants.h"

#include "button_board.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "game_button.h"
#include "integer_text.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "radio_group.h"
#include "timer.h"

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

namespace {

// Compares the game's counters, lamps, labels, commands and table files with each other and
// returns a text for the first rule that fails, or an empty one. GameInvariants::broken() starts
// with the files and the counters, then looks at the modal window, and last picks the rules by the
// board's mode. The order matters: sequenceBroken() has to pass first, since the checks of a
// running game use those counters as indexes into Sequence. Nothing here changes the game, so the
// checks can run between any two events.
enum Mode { NoGame = 0, Speedy = 1, Memory = 2, Twisted = 3 };

// The way back through IntToStr admits only the plain spelling: "7" passes, while "07", "+7" and "
// 7" also parse as 7 but differ from the text and give nullopt.
std::optional<int> integer(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && IntToStr(value) == text ? std::optional<int>(value) : std::nullopt;
}

// The indexes come in ascending order, so callers can compare the whole list with the one lamp
// they expect.
QList<int> litLamps()
{
    QList<int> lit;
    for (int i = 0; i < 4; ++i)
        if (gameState().Buttons[i]->OnOff())
            lit.append(i);
    return lit;
}

// All six controls must agree with the asked state. A mix of enabled and disabled ones fails for
// true and for false alike, so one call is not the negation of the other.
bool commandsEnabled(bool enabled)
{
    const TFormSparvik* f = FormSparvik;
    return f->ButtonNewGame->isEnabled() == enabled && f->ButtonTop10->isEnabled() == enabled
        && f->RadioGroupGames->isEnabled() == enabled && f->MenuGame->menuAction()->isEnabled() == enabled
        && f->MenuOptions->menuAction()->isEnabled() == enabled && f->MenuHelp->menuAction()->isEnabled() == enabled;
}

// The counters never leave the sequence, and it holds lamps or -1 only.
QString sequenceBroken()
{
    const TGameState& g = gameState();
    const int n = TGameState::SequenceLength;
    // The counters may equal n, as they count entries and the last entry used is the one at count
    // - 1.
    if (g.CorrectCount < 0 || g.CorrectCount > n || g.ShownCount < 0 || g.ShownCount > n)
        return QStringLiteral("a press or lamp counter outside the sequence");
    if (g.ShowIndex < 0 || g.ShowIndex > n || g.ShowLength < 1 || g.LevelPresses < 0)
        return QStringLiteral("a Memory counter out of range");
    if (g.LastLit < 0 || g.LastLit > 3 || g.NextLit < 0 || g.NextLit > 3)
        return QStringLiteral("the last or next lamp is no lamp");
    if (g.TwistRange < 8 || g.TwistRange > 360 || g.TwistRange % 8 != 0)
        return QStringLiteral("TwistRange %1").arg(g.TwistRange);
    for (int lamp : g.Sequence)
        if (lamp < -1 || lamp > 3)
            return QStringLiteral("the sequence holds %1").arg(lamp);
    return {};
}

// Speedy and Twisted: the lamps lit so far, no two alike in a row, then -1; the last of them
// is the one lamp lit, and every right press is a point.
QString lampsGameBroken()
{
    const TGameState& g = gameState();
    for (int i = 0; i < TGameState::SequenceLength; ++i) {
        // Both sides must agree: positions below ShownCount need a lamp, the rest need -1. With
        // ShownCount 2, the sequence 3, 1, -1 passes, while 3, -1, -1 fails at position 1.
        if ((i < g.ShownCount) != (g.Sequence[i] >= 0))
            return QStringLiteral("position %1 of %2 lamps shown holds %3").arg(i).arg(g.ShownCount).arg(g.Sequence[i]);
        if (i > 0 && i < g.ShownCount && g.Sequence[i] == g.Sequence[i - 1])
            return QStringLiteral("the same lamp twice in a row at %1").arg(i);
    }
    if (g.CorrectCount > g.ShownCount)
        return QStringLiteral("%1 right presses of %2 lamps").arg(g.CorrectCount).arg(g.ShownCount);
    // Before the first lamp ShownCount is 0 and the index would be -1, so that case expects no
    // lamp at all.
    const QList<int> expectedLit = g.ShownCount == 0 ? QList<int>{} : QList<int>{g.Sequence[g.ShownCount - 1]};
    if (litLamps() != expectedLit)
        return QStringLiteral("%1 lamps lit in a running game").arg(litLamps().size());
    if (FormSparvik->LCDLabelScore->Caption() != GameInvariants::scoreCaption(g.CorrectCount))
        return QStringLiteral("score %1 after %2 right presses")
            .arg(FormSparvik->LCDLabelScore->Caption())
            .arg(g.CorrectCount);
    return {};
}

// Memory: one lamp at a time while the level shows, none while the board waits; the score is
// the levels done and the presses of this one, and the labels follow from it.
QString memoryGameBroken()
{
    const TGameState& g = gameState();
    const bool showing = FormSparvik->Napit->FTimer->Enabled();
    // ShowIndex counts the lamps already shown, so the lit one stands just before it; at 0 none
    // has been lit yet.
    const QList<int> expectedLit = showing && g.ShowIndex > 0 ? QList<int>{g.Sequence[g.ShowIndex - 1]} : QList<int>{};
    if (litLamps() != expectedLit)
        return QStringLiteral("%1 lamps lit in Memory").arg(litLamps().size());
    // While the board waits for presses, ShowLength is already one ahead of the level being
    // repeated.
    const int level = showing ? g.ShowLength : g.ShowLength - 1;
    // The finished levels give 1 + 2 + ... + (level - 1) points. With ShowLength 4 a showing is
    // level 4 and scores 6; a waiting board is on level 3 and, after 2 right presses, scores 3 + 2
    // = 5.
    const int score = showing ? level * (level - 1) / 2 : level * (level - 1) / 2 + g.CorrectCount;
    // While waiting, CorrectCount may not even equal the level: the last right press must already
    // have started the next showing. This also rejects a waiting board with ShowLength 1, whose
    // level would be 0.
    if (showing ? g.ShowIndex > g.ShowLength : g.CorrectCount >= level)
        return QStringLiteral("the Memory counters passed the level");
    if (FormSparvik->LCDLabelScore->Caption() != GameInvariants::scoreCaption(score))
        return QStringLiteral("Memory score %1, the counters say %2")
            .arg(FormSparvik->LCDLabelScore->Caption())
            .arg(score);
    // Finds the first level whose running total lies above the score, stopping at 15. Score 5
    // passes the totals 1 and 3 but not 6, so the labels show level 3 with 1 press remaining;
    // score 6 gives level 4 with 4 remaining.
    int labelLevel = 1;
    while (labelLevel < 15 && score >= labelLevel * (labelLevel + 1) / 2)
        ++labelLevel;
    const int remaining = labelLevel * (labelLevel + 1) / 2 - score;
    if (FormSparvik->LabelLevel->text() != IntToStr(labelLevel) || FormSparvik->LabelLKM->text() != IntToStr(remaining))
        return QStringLiteral("Memory labels %1 and %2 at score %3")
            .arg(FormSparvik->LabelLevel->text(), FormSparvik->LabelLKM->text())
            .arg(score);
    return {};
}

// Checks the raw bytes, so that line ends and stray characters count as well as the values.
QString tableBroken(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return name + QStringLiteral(" cannot be read");
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith("\r\n"))
        return name + QStringLiteral(" does not end with a line end");
    // Only the final '\n' is cut off. The last line thus keeps its '\r' like the others, and the
    // split gives no empty eleventh line.
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.size() != 10)
        return name + QStringLiteral(" has %1 lines").arg(lines.size());
    std::optional<int> above;
    for (const QByteArray& line : lines) {
        // The '\r' goes before the split, or it would end up in the score field. A '|' inside a
        // name makes three fields and fails the row.
        const QList<QByteArray> fields = line.chopped(line.endsWith('\r') ? 1 : 0).split('|');
        if (!line.endsWith('\r') || fields.size() != 2)
            return name + QStringLiteral(" has the line ") + QString::fromLatin1(line);
        for (char c : fields[0])
            if (uchar(c) < 32 || c == 127)
                return name + QStringLiteral(" has a name with a control character");
        const std::optional<int> score = integer(QString::fromLatin1(fields[1]));
        // Equal scores may follow each other; only a score higher than the row above breaks the
        // order. The first row has nothing above it.
        if (!score || *score < 0 || (above && *score > *above))
            return name + QStringLiteral(" has the score ") + QString::fromLatin1(fields[1]);
        above = score;
    }
    return {};
}

} // namespace

QString GameInvariants::scoreCaption(int score)
{
    return score < 10 ? QStringLiteral("0") + IntToStr(score) : IntToStr(score);
}

QString GameInvariants::broken(const QWidget* modal)
{
    for (const char* name : {"hiscrs.kvx", "himemo.kvx", "hitwis.kvx"})
        if (const QString t = tableBroken(name); !t.isEmpty())
            return t;
    if (const QString s = sequenceBroken(); !s.isEmpty())
        return s;

    const TFormSparvik* f = FormSparvik;
    const int mode = f->Napit->Tag;
    if (mode < NoGame || mode > Twisted)
        return QStringLiteral("the board's mode is %1").arg(mode);
    bool isNumber = false;
    const int score = f->LCDLabelScore->Caption().toInt(&isNumber);
    // Comparing with scoreCaption() also rejects a number in the wrong form, such as "7" for "07".
    if (!isNumber || score < 0 || f->LCDLabelScore->Caption() != GameInvariants::scoreCaption(score))
        return QStringLiteral("the score display shows ") + f->LCDLabelScore->Caption();
    if (score >= 100 && f->LCDLabelScore->NoOfChars() != 3)
        return QStringLiteral("a score of 100 or more in two characters");

    const auto* box = qobject_cast<const QMessageBox*>(modal);
    if (box && box->icon() == QMessageBox::Critical)
        return QStringLiteral("an error box: ") + box->text();
    // The box is recognised by its exact text, so this string has to change together with the
    // game's message. The mode is still that of the lost game here, hence the special case ahead
    // of the ordinary rules.
    if (box && box->text() == QStringLiteral("Painoit väärää nappia, pelaa uudelleen!")) {
        if (mode == NoGame || !commandsEnabled(false) || f->Napit->FTimer->Enabled() || litLamps().size() != 4)
            return QStringLiteral("behind the game-over message the game is not held with all lamps lit");
        return {};
    }
    // Level 1 with 1 press remaining is also what the Memory labels show at score 0.
    const bool memoryLabelsAtRest =
        f->LabelLevel->text() == QStringLiteral("1") && f->LabelLKM->text() == QStringLiteral("1");
    // The score is left unchecked here, unlike in the idle rules below. A hall of fame opened with
    // no game running skips this branch and must meet those idle rules.
    if (modal == FormTopTen && mode != NoGame) {
        // The game is over; the board's mode goes back to none when the window closes.
        if (!commandsEnabled(true) || f->Napit->FTimer->Enabled() || !litLamps().isEmpty() || !memoryLabelsAtRest)
            return QStringLiteral("behind the hall of fame the finished game is not put away");
        return {};
    }
    if (mode == NoGame) {
        if (!commandsEnabled(true))
            return QStringLiteral("commands disabled with no game running");
        if (!litLamps().isEmpty())
            return QStringLiteral("a lamp lit with no game running");
        if (score != 0 || !memoryLabelsAtRest)
            return QStringLiteral("no game runs, yet the display shows a score or a level");
        return {};
    }
    if (!commandsEnabled(false))
        return QStringLiteral("commands enabled while a game runs");
    if (mode != Memory && !memoryLabelsAtRest)
        return QStringLiteral("Memory labels moved in another mode");
    return mode == Memory ? memoryGameBroken() : lampsGameBroken();
}
