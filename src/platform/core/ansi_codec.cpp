// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi_codec.h"

#include <QHash>

#include <array>

namespace {

struct CodePage {
    QString decoded; // the character of every byte 0..255
    QHash<char16_t, char> encoded;
};

// Bytes 0x80 to 0x9F; the other bytes are the characters of the same number. The five
// bytes the code page leaves unassigned stand for the control characters of their number,
// as the desktop's conversion has them. A table of our own: the general codec library
// would bring in about a megabyte for these 32 characters.
constexpr std::array<char16_t, 32> Bytes80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

const CodePage& codePage()
{
    static const CodePage page = [] {
        CodePage p;
        p.decoded.resize(256);
        for (int b = 0; b < 256; ++b) {
            const char16_t c = b >= 0x80 && b < 0xA0 ? Bytes80To9F[b - 0x80] : char16_t(b);
            p.decoded[b] = QChar(c);
            p.encoded.insert(c, char(b));
        }
        return p;
    }();
    return page;
}

} // namespace

QString fromAnsi(const QByteArray& bytes)
{
    const QString& table = codePage().decoded;
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = table.at(uchar(bytes.at(i)));
    return text;
}

QByteArray toAnsi(const QString& text)
{
    const auto& table = codePage().encoded;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = table.value(text.at(i).unicode(), '?');
    return bytes;
}

bool isAnsiRepresentable(QChar c)
{
    return codePage().encoded.contains(c.unicode());
}
