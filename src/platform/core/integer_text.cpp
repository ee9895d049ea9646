// SPDX-License-Identifier: GPL-3.0-or-later
#include "integer_text.h"

#include "exception.h"

#include <limits>

int StrToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';

    // The magnitude is counted in 64 bits, so that the lowest 32-bit value fits.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 magnitude = 0;
    const qsizetype digitsFrom = i;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        magnitude = magnitude * 10 + (c - u'0');
        // The break skips ++i, so i stays on the digit that passed the limit and the test below
        // fails: "2147483648" stops at 9 of 10. Stopping early also keeps a long run of digits
        // from overflowing 64 bits.
        if (magnitude > limit)
            break;
    }
    // The first test catches text without digits, such as "" or "-"; the second catches leftovers,
    // such as "12 ".
    if (i == digitsFrom || i != text.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return int(negative ? -magnitude : magnitude);
}

QString IntToStr(int value)
{
    return QString::number(value);
}
