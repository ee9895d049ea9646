#include "halloffame/name_validator.h"

#include "platform/ansi_codec.h"

namespace {

bool accepts(QChar c)
{
    return c != u'|' && c.category() != QChar::Other_Control && IsAnsiRepresentable(c);
}

} // namespace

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

