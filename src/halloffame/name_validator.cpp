// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_validator.h"

#include "ansi_codec.h"
#include "typed_character.h"

#include <QKeyEvent>
#include <algorithm>
#include <bit>
#include <utility>

namespace {

bool fits(QChar c)
{
    return c != u'|' && c.category() != QChar::Other_Control && isAnsiRepresentable(c);
}

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Letters that decomposition does not bring near: the stroked and dotless ones have no
// decomposition, and Hungarian readers take ő and ű for ö and ü, not for o and u.
constexpr std::pair<char16_t, char16_t> Nearest[] = {
    {u'ő', u'ö'}, {u'Ő', u'Ö'}, {u'ű', u'ü'}, {u'Ű', u'Ü'}, {u'ł', u'l'}, {u'Ł', u'L'}, {u'đ', u'd'},
    {u'Đ', u'D'}, {u'ħ', u'h'}, {u'Ħ', u'H'}, {u'ŧ', u't'}, {u'Ŧ', u'T'}, {u'ı', u'i'}, {u'ŋ', u'n'},
    {u'Ŋ', u'N'}, {u'ƀ', u'b'}, {u'ǥ', u'g'}, {u'Ǥ', u'G'}, {u'ƶ', u'z'}, {u'Ƶ', u'Z'}, {u'ɨ', u'i'}};

// A base letter with as many of its marks as a letter of the code page carries: ǘ keeps
// its diaeresis (ü), ệ its circumflex (ê), č none (c). Empty when even the base does not fit.
QString nearestCluster(QChar base, const QString& marks)
{
    if (!fits(base))
        return {};
    // Few letters carry more than two marks; past four the rest are dropped.
    const int count = int(std::min<qsizetype>(marks.size(), 4));
    int best = 0;
    QChar kept = base;
    for (unsigned subset = 1; subset < (1U << count); ++subset) {
        if (std::popcount(subset) <= std::popcount(unsigned(best)))
            continue;
        QString cluster(base);
        for (int i = 0; i < count; ++i)
            if (subset & (1U << i))
                cluster += marks.at(i);
        const QString composed = cluster.normalized(QString::NormalizationForm_C);
        if (composed.size() == 1 && fits(composed.at(0))) {
            best = int(subset);
            kept = composed.at(0);
        }
    }
    return QString(kept);
}

// What the field keeps of a character: itself when the file can hold it, its nearest
// letters when it is a letter that has some (ĳ → ij, ŀ → l·), otherwise nothing.
QString nearest(QChar c)
{
    if (fits(c))
        return QString(c);
    if (!c.isLetter())
        return {};
    const auto* entry = std::find_if(std::begin(Nearest), std::end(Nearest),
                                     [c](const auto& pair) { return pair.first == c.unicode(); });
    if (entry != std::end(Nearest))
        return QString(QChar(entry->second));
    const QString parts = QString(c).normalized(QString::NormalizationForm_KD);
    QString letters;
    for (qsizetype i = 0; i < parts.size();) {
        const QChar base = parts.at(i++);
        QString marks;
        while (i < parts.size() && isMark(parts.at(i)))
            marks += parts.at(i++);
        const QString kept = nearestCluster(base, marks);
        if (kept.isEmpty())
            return {};
        letters += kept;
    }
    return letters;
}

} // namespace

NameValidator::NameValidator(QObject* field) : QValidator(field)
{
    if (field)
        field->installEventFilter(this);
}

bool NameValidator::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys without a character (Backspace, arrows) and control keys pass.
    if (text.isEmpty() || (text.size() == 1 && text.at(0).category() == QChar::Other_Control))
        return false;
    if (isCommandChord(*key))
        return true;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return nearest(c).isEmpty(); });
}

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    const int cursor = pos;
    QString kept;
    kept.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QString letters = nearest(input.at(i));
        kept.append(letters);
        if (i < cursor)
            pos += int(letters.size()) - 1;
    }
    input = kept;
    return Acceptable;
}
