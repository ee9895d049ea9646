// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ansi_codec.h"

#include <QHash>
#include <QStringDecoder>

namespace {

struct CodePage {
    QString decoded; // the character of every byte 0..255
    QHash<char16_t, char> encoded;
};

const CodePage& codePage()
{
    static const CodePage page = [] {
        QByteArray bytes(256, '\0');
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        CodePage p;
        p.decoded = QStringDecoder("windows-1252").decode(bytes);
        Q_ASSERT(p.decoded.size() == 256);
        for (int b = 0; b < 256; ++b)
            p.encoded.insert(p.decoded.at(b).unicode(), char(b));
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
