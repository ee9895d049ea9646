// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_check.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// Every "<" may start an element and every "{" a style rule, however the reader spells
// them; these bound the reader's work. The help has about 160 and 6.
constexpr qsizetype MaxTags = 4000;
constexpr qsizetype MaxRules = 64;
// Elements nested at most this deep, tables at most MaxTableNesting. The help nests a
// table once and its other elements a few deep.
constexpr int MaxNesting = 64;
constexpr int MaxTableNesting = 8;
// The layout's work: every block counts three times over for each table around it.
constexpr qint64 MaxLayoutWork = 100000;

// Where the reader's tag name ends: as it reads an unquoted word.
qsizetype wordEnd(const QString& html, qsizetype at)
{
    while (at < html.size()) {
        const QChar c = html[at];
        if (c == u'>' || c == u'<' || c == u'=' || c.isSpace()
            || (c == u'/' && at + 1 < html.size() && html[at + 1] == u'>'))
            break;
        ++at;
    }
    return at;
}

qsizetype skipSpace(const QString& html, qsizetype at)
{
    while (at < html.size() && html[at].isSpace())
        ++at;
    return at;
}

// Counts nesting as the reader builds it, or deeper: a tag that the reader could read as
// an element opens one here, and only a plain closing tag that matches an open element
// closes it. Uncounted are the void elements and those that the next of their kind closes
// (paragraphs, list items, table rows and cells), spelt plainly.
bool shallowEnough(const QString& html)
{
    static const QStringList uncounted = {u"area"_qs,  u"base"_qs,  u"br"_qs,   u"col"_qs,   u"embed"_qs, u"hr"_qs,
                                          u"img"_qs,   u"input"_qs, u"link"_qs, u"meta"_qs,  u"param"_qs, u"source"_qs,
                                          u"track"_qs, u"wbr"_qs,   u"p"_qs,    u"li"_qs,    u"dt"_qs,    u"dd"_qs,
                                          u"tr"_qs,    u"td"_qs,    u"th"_qs,   u"option"_qs};
    QStringList open;
    int tables = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        qsizetype start = skipSpace(html, at + 1);
        if (start < html.size() && html[start] == u'!')
            continue; // a comment or a declaration: no element
        const bool closing = start < html.size() && html[start] == u'/';
        if (closing)
            ++start;
        const qsizetype end = wordEnd(html, start);
        QString name = html.mid(start, end - start).toLower();
        // Quotes and entities in a name are read by the reader's own rules: such a tag
        // opens an element of a name that nothing here closes.
        const bool plain = !name.isEmpty() && !name.contains(u'&') && !name.contains(u'"') && !name.contains(u'\'');
        if (closing) {
            if (!plain)
                continue;
            const qsizetype match = open.lastIndexOf(name);
            if (match < 0)
                continue;
            for (qsizetype k = match; k < open.size(); ++k)
                tables -= open[k] == u"table"_qs;
            open.resize(match);
            continue;
        }
        if (plain && uncounted.contains(name))
            continue;
        open.append(plain ? name : QString(u'<'));
        tables += name == u"table"_qs;
        if (open.size() > MaxNesting || tables > MaxTableNesting)
            return false;
    }
    return true;
}

// The tables around a block, the document's own frame not counted.
int tablesAround(const QTextBlock& block)
{
    int depth = 0;
    for (QTextFrame* frame = QTextCursor(block).currentFrame(); frame && frame->parentFrame();
         frame = frame->parentFrame())
        ++depth;
    return depth;
}

// The document as Qt's reader built it, before any layout.
bool layoutBounded(const QTextDocument& document)
{
    qint64 work = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int depth = tablesAround(block);
        if (depth > MaxTableNesting)
            return false;
        qint64 weight = 1;
        for (int k = 0; k < depth; ++k)
            weight *= 3;
        work += weight;
        if (work > MaxLayoutWork)
            return false;
    }
    return true;
}

} // namespace

bool HelpCheck::fitsViewer(const QString& html, const QString& styleSheet)
{
    if (html.count(u'<') > MaxTags || html.count(u'{') > MaxRules || !shallowEnough(html))
        return false;
    QTextDocument document;
    document.setDefaultStyleSheet(styleSheet);
    document.setHtml(html);
    return layoutBounded(document);
}
