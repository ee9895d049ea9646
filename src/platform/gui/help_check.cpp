// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_check.h"

#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <functional>

namespace {

// Every "<" may start an element; the help has about 160.
constexpr qsizetype MaxTags = 4000;
// The style sheets' text as the reader decodes it, and its rules and selectors ("{" and
// ","), which the reader tries on every element up the whole nesting. The help has about
// 200 characters and 7 rules.
constexpr qsizetype MaxStyleText = 4096;
constexpr qsizetype MaxStyleRules = 32;
// The reader tries every rule on every element, and a rule may look at every element
// around it: a few microseconds for each. These bound both to about a third of a second;
// the help uses a twentieth of each.
constexpr qint64 MaxRuleTrials = 30000;
constexpr qint64 MaxRuleSteps = 120000;
// Elements nested at most this deep, tables at most MaxTableNesting. The help nests a
// table once and its other elements a few deep.
constexpr int MaxNesting = 64;
constexpr int MaxTableNesting = 8;
// The layout's work: every block counts three times over for each table around it.
constexpr qint64 MaxLayoutWork = 40000;

// The reader's tree as a stack of open elements, read by the reader's own rules so that it
// never holds fewer than the reader does. An element the reader may have closed on its
// own (where a style sheet could change its choice) stays, as a ghost: counted, but no
// closing tag is taken to pop it, since the reader may not.
class ReaderModel {
public:
    explicit ReaderModel(const QString& html) : text_(html) { }

    // False once the nesting, the tables or the style sheet pass their limits, or the text
    // holds what the model does not read exactly as the reader does.
    bool read()
    {
        // The reader takes no paragraph separator for a space; neither reading is needed.
        if (text_.contains(QChar::ParagraphSeparator))
            return false;
        while (ok_ && at_ < text_.size()) {
            const QChar c = text_[at_++];
            if (c == u'<') {
                styleText_ = false;
                tag();
            } else if (styleText_) {
                const QString decoded = c == u'&' ? entity() : QString(c);
                styleLength_ += decoded.size();
                styleRules_ += decoded.count(u'{') + decoded.count(u',');
                ok_ = ok_ && styleLength_ <= MaxStyleText && styleRules_ <= MaxStyleRules;
            }
        }
        return ok_ && styleRules_ * elements_ <= MaxRuleTrials && styleRules_ * depthSum_ <= MaxRuleSteps;
    }

private:
    struct Open {
        QString name;
        bool ghost = false;
    };

    bool has(qsizetype at) const { return at < text_.size(); }
    bool at(QChar c, qsizetype ahead = 0) const { return has(at_ + ahead) && text_[at_ + ahead] == c; }

    void eatSpace()
    {
        while (has(at_) && text_[at_].isSpace())
            ++at_;
    }

    // An entity as the reader decodes it where it matters for names: a character number
    // exactly (names are ASCII), anything else as a mark of its own spelling, which no
    // element's name matches. Only spellings of letters, digits and "#" can be entities;
    // any other is "&" and read on.
    QString entity()
    {
        const qsizetype start = at_;
        qsizetype length = 0;
        bool plain = true;
        while (has(at_)) {
            const QChar c = text_[at_++];
            if (c.isSpace() || at_ - start > 9) {
                at_ = start;
                return QStringLiteral("&");
            }
            if (c == u';')
                break;
            plain = plain && ((c.isLetterOrNumber() && c.unicode() < 0x80) || c == u'#');
            ++length;
        }
        if (length == 0 || !plain) {
            at_ = start;
            return QStringLiteral("&");
        }
        QStringView spelling = QStringView(text_).mid(start, length);
        if (spelling.size() > 1 && spelling[0] == u'#') {
            QStringView number = spelling.mid(1);
            int base = 10;
            if (number[0].toLower() == u'x') {
                number = number.mid(1);
                base = 16;
            }
            bool isNumber = false;
            const uint code = number.toUInt(&isNumber, base);
            if (isNumber && code < 0x80)
                return QString(QChar(char16_t(code)));
        }
        return QChar(0xFFFE) + QString::fromLatin1(spelling.toUtf8().toHex()) + QChar(0xFFFE);
    }

    QString word()
    {
        QString word;
        if (at(u'"')) {
            ++at_;
            while (has(at_)) {
                const QChar c = text_[at_++];
                if (c == u'"')
                    break;
                word += c == u'&' ? entity() : QString(c);
            }
        } else if (at(u'\'')) {
            ++at_;
            while (has(at_)) {
                const QChar c = text_[at_++];
                if (c == u'\'')
                    break;
                // Escapes and entities within single quotes are read in ways not modelled.
                if (c == u'&' || c == u'\\')
                    ok_ = false;
                word += c;
            }
        } else {
            while (has(at_)) {
                const QChar c = text_[at_];
                if (c == u'>' || (c == u'/' && at(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                    break;
                ++at_;
                word += c == u'&' ? entity() : QString(c);
            }
        }
        return word;
    }

    void attributes()
    {
        while (has(at_)) {
            eatSpace();
            if (at(u'>') || at(u'/'))
                break;
            if (word().isEmpty())
                break;
            eatSpace();
            if (at(u'=')) {
                ++at_;
                eatSpace();
                word();
            }
        }
    }

    void tag()
    {
        eatSpace();
        if (at(u'!')) {
            ++at_;
            if (at(u'-') && at(u'-', 1)) {
                const qsizetype end = text_.indexOf(QLatin1String("-->"), at_ + 2);
                at_ = end >= 0 ? end + 3 : text_.size();
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (at(u'/')) {
            ++at_;
            const QString name = word().toLower().trimmed();
            skipPast(u'>');
            close(name);
            return;
        }
        const QString name = word().toLower();
        if (has(at_) && text_[at_].isSpace())
            attributes();
        bool closed = false;
        for (; has(at_) && text_[at_] != u'>'; ++at_)
            closed = closed || text_[at_] == u'/';
        ++at_;
        open(name, closed);
    }

    void skipPast(QChar c)
    {
        while (has(at_))
            if (text_[at_++] == c)
                return;
    }

    qsizetype topmost(const std::function<bool(const Open&)>& test) const
    {
        for (qsizetype k = open_.size() - 1; k >= 0; --k)
            if (test(open_[k]))
                return k;
        return -1;
    }

    // The reader moves a new element up until its parent is one it may stand in. It stops
    // at the innermost such parent the reader still holds: the topmost one here, or one
    // below it when that was a ghost. What stands above the topmost is closed; what lies
    // between it and the topmost certain one may be.
    void standIn(const std::function<bool(const QString&)>& parentAllowed)
    {
        const qsizetype highest = topmost([&](const Open& e) { return parentAllowed(e.name); });
        const qsizetype certain = topmost([&](const Open& e) { return !e.ghost && parentAllowed(e.name); });
        open_.resize(highest + 1);
        for (qsizetype k = certain + 1; k <= highest; ++k)
            open_[k].ghost = true;
    }

    void ghostFromOutermost(const QString& name)
    {
        const auto outermost = std::find_if(open_.begin(), open_.end(), [&](const Open& e) { return e.name == name; });
        for (auto e = outermost; e != open_.end(); ++e)
            e->ghost = true;
    }

    // A table (and a row) that the reader puts around a cell or row outside one: certain
    // where no such element is open, possible where only a ghost of one is.
    void implied(const QString& around, const QStringList& inserted, bool always)
    {
        const bool certain = topmost([&](const Open& e) { return !e.ghost && e.name == around; }) >= 0;
        const bool possible = always || topmost([&](const Open& e) { return e.name == around; }) >= 0;
        if (certain && !always)
            return;
        for (const QString& name : inserted) {
            countElement();
            push(name, possible);
        }
    }

    void open(const QString& name, bool closed)
    {
        countElement();
        static const QStringList tableParts = {u"thead"_qs, u"tbody"_qs, u"tfoot"_qs, u"caption"_qs};
        static const QStringList rowParents = {u"table"_qs, u"thead"_qs, u"tbody"_qs, u"tfoot"_qs};
        const bool topCertain = !open_.isEmpty() && !open_.last().ghost;
        if (name == u"td" || name == u"th") {
            // A header cell may be treated as a data cell is.
            implied(u"tr"_qs, {u"table"_qs, u"tr"_qs}, name == u"th");
            standIn([](const QString& parent) { return parent == u"tr"; });
        } else if (name == u"tr") {
            implied(u"table"_qs, {u"table"_qs}, false);
            standIn([](const QString& parent) { return rowParents.contains(parent); });
        } else if (tableParts.contains(name)) {
            standIn([](const QString& parent) { return parent == u"table"; });
        } else if (name == u"dd") {
            standIn([](const QString& parent) { return parent == u"dt" || parent == u"dl"; });
        } else if (name == u"dt") {
            standIn([](const QString& parent) { return parent == u"dl"; });
        } else if (name == u"body") {
            standIn([](const QString& parent) { return parent != u"head"; });
        } else if (name == u"li") {
            // The reader closes an item that the new one would stand in: the topmost certain
            // element, or a ghost above it.
            const qsizetype certain = topmost([](const Open& e) { return !e.ghost; });
            if (topCertain && open_.last().name == u"li")
                open_.removeLast();
            else if (certain >= 0 && open_[certain].name == u"li")
                open_[certain].ghost = true;
        } else if (name == u"p") {
            // A style sheet can change which elements the reader takes for blocks, and with
            // it which paragraphs a new one closes: certainly the one it stands in.
            if (topCertain && open_.last().name == u"p")
                open_.removeLast();
            ghostFromOutermost(u"p"_qs);
        }
        static const QStringList voids = {u"img"_qs, u"hr"_qs, u"br"_qs, u"meta"_qs};
        // Elements without content elsewhere, which this reader may yet hold open.
        static const QStringList maybeVoid = {u"area"_qs, u"base"_qs,  u"col"_qs,    u"embed"_qs, u"input"_qs,
                                              u"link"_qs, u"param"_qs, u"source"_qs, u"track"_qs, u"wbr"_qs};
        if (closed || voids.contains(name))
            return;
        push(name, maybeVoid.contains(name));
        styleText_ = name == u"style";
    }

    // Every element the reader makes, closed at once or not, and how deep it stands.
    void countElement()
    {
        ++elements_;
        depthSum_ += open_.size() + 1;
    }

    void push(const QString& name, bool ghost)
    {
        open_.append({name, ghost});
        tables_ = std::count_if(open_.begin(), open_.end(), [](const Open& e) { return e.name == u"table"; });
        ok_ = ok_ && open_.size() <= MaxNesting && tables_ <= MaxTableNesting;
    }

    // The reader closes the innermost open element of the name; where that may be a ghost
    // here, it may close nothing, and so does this.
    void close(const QString& name)
    {
        if (name.isEmpty())
            return;
        const qsizetype match = topmost([&](const Open& e) { return e.name == name; });
        if (match >= 0 && !open_[match].ghost)
            open_.resize(match);
    }

    const QString& text_;
    qsizetype at_ = 0;
    QList<Open> open_;
    qsizetype tables_ = 0;
    bool styleText_ = false;
    qsizetype styleLength_ = 0;
    qsizetype styleRules_ = 0;
    qint64 elements_ = 0;
    qint64 depthSum_ = 0;
    bool ok_ = true;
};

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

// Built to be checked, so it reads nothing: a style sheet it links to is empty.
class CheckedDocument : public QTextDocument {
    Q_OBJECT

protected:
    QVariant loadResource(int type, const QUrl&) override { return HelpCheck::emptyResource(type); }
};

} // namespace

bool HelpCheck::fitsViewer(const QString& html, const QString& styleSheet)
{
    if (html.count(u'<') > MaxTags || !ReaderModel(html).read())
        return false;
    CheckedDocument document;
    document.setDefaultStyleSheet(styleSheet);
    document.setHtml(html);
    return layoutBounded(document);
}

QVariant HelpCheck::emptyResource(int type)
{
    switch (type) {
    case QTextDocument::ImageResource: {
        // One transparent pixel: shows nothing, and is not null.
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }
    case QTextDocument::HtmlResource:
    case QTextDocument::StyleSheetResource:
    case QTextDocument::MarkdownResource: return QStringLiteral("");
    default: return QByteArray("");
    }
}

#include "help_check.moc"
