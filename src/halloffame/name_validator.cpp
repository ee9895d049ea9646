// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_validator.h"

#include "ansi_codec.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

bool accepts(QChar c)
{
    return c != u'|' && c.category() != QChar::Other_Control && isAnsiRepresentable(c);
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
    // Alt with a key is the menu's and types nothing, though X11 gives it the key's text.
    if (key->modifiers() & Qt::AltModifier)
        return true;
    return std::none_of(text.cbegin(), text.cend(), accepts);
}

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    const int cursor = pos;
    QString kept;
    kept.reserve(input.size());
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (accepts(input.at(i)))
            kept.append(input.at(i));
        else if (i < cursor)
            --pos;
    }
    input = kept;
    return Acceptable;
}
