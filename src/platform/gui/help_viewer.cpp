// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include "click_binding.h"
#include "form_bounds.h"
#include "modality.h"
#include "system_colors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cctype>

namespace {

// The help's colours come from the palette, so that it reads in light and dark themes
// alike: headings and links in the link colour where that stands out from the page as body
// text must (else in the text colour), table headers on the alternate ground.
QString helpStyle(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor link = palette.color(QPalette::Link);
    const QColor accent = Colors::contrastRatio(link, palette.color(QPalette::Base)) >= 4.5 ? link : text;
    return QStringLiteral("h1, h2, a[href] { color: %1; } th { color: %2; background-color: %3; }")
        .arg(accent.name(), text.name(), palette.color(QPalette::AlternateBase).name());
}

// The help is a few kilobytes; a file far larger than that is damaged, and laying it out
// would hold up the game.
constexpr qint64 MaxHelpSize = 1024 * 1024;
// The text browser lays out nested elements recursively, and nested tables at a cost that
// triples with every level: 12 take a tenth of a second, 16 a second, a few hundred
// overflow the stack. The help nests a table once and its other elements a few deep.
constexpr int MaxNesting = 64;
constexpr int MaxTableNesting = 8;

// Whether the text browser can lay out the HTML in reasonable time: elements nested at most
// MaxNesting deep, tables at most MaxTableNesting. Elements that close by themselves (void
// ones, and paragraphs, list items and table rows and cells, which the next one closes) do
// not count; a closing tag closes the innermost open element of its name.
bool shallowEnough(const QByteArray& html)
{
    static const QList<QByteArray> uncounted = {"area", "base", "br",    "col",    "embed", "hr",    "img", "input",
                                                "link", "meta", "param", "source", "track", "wbr",   "p",   "li",
                                                "dt",   "dd",   "tr",    "td",     "th",    "option"};
    QList<QByteArray> open;
    int tables = 0;
    for (qsizetype at = html.indexOf('<'); at >= 0; at = html.indexOf('<', at + 1)) {
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        const qsizetype start = at + (closing ? 2 : 1);
        qsizetype end = start;
        while (end < html.size() && std::isalnum(uchar(html[end])))
            ++end;
        const QByteArray name = html.mid(start, end - start).toLower();
        const qsizetype tagEnd = html.indexOf('>', end);
        if (tagEnd < 0)
            break;
        if (name.isEmpty() || uncounted.contains(name) || html[tagEnd - 1] == '/')
            continue;
        if (closing) {
            const qsizetype match = open.lastIndexOf(name);
            if (match < 0)
                continue;
            for (qsizetype k = match; k < open.size(); ++k)
                tables -= open[k] == "table";
            open.resize(match);
        } else {
            open.append(name);
            tables += name == "table";
            if (open.size() > MaxNesting || tables > MaxTableNesting)
                return false;
        }
    }
    return true;
}

} // namespace

THelpViewer::THelpViewer()
    : browser_(new QTextBrowser), contents_(new QPushButton(tr("&Sisällys"))), back_(new QPushButton(tr("&Takaisin"))),
      forward_(new QPushButton(tr("&Eteenpäin")))
{
    setWindowTitle(caption());
    resize(640, 480);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    bindClick(contents_, [this] { open(file_); });
    bindClick(back_, [this] { browser_->backward(); });
    bindClick(forward_, [this] { browser_->forward(); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
}

void THelpViewer::showHelp(const QString& file, const QString& topic)
{
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile()) {
        MessageBox(QApplication::activeWindow(), tr("Ohjetiedostoa %1 ei löydy.").arg(shown), caption(),
                   QMessageBox::Warning);
        return;
    }
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        MessageBox(QApplication::activeWindow(), tr("Ohjetiedostoa %1 ei voi lukea.").arg(shown), caption(),
                   QMessageBox::Warning);
        return;
    }
    const QByteArray html = source.read(MaxHelpSize + 1);
    if (html.size() > MaxHelpSize || !shallowEnough(html)) {
        MessageBox(QApplication::activeWindow(), tr("Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.").arg(shown),
                   caption(), QMessageBox::Warning);
        return;
    }

    file_ = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    open(file_);
    if (!topic.isEmpty()) {
        QUrl anchor = file_;
        anchor.setFragment(topic);
        open(anchor);
    }
    setWindowTitle(browser_->documentTitle().isEmpty() ? caption() : browser_->documentTitle());
    // The first opening stands in sight, not in a corner, and no larger than the screen;
    // placed again once shown, when the frame is known.
    const bool first = !testAttribute(Qt::WA_Moved);
    const auto place = [this] {
        if (const QScreen* screen = this->screen())
            resize(size().boundedTo(screen->availableGeometry().size() - (frameGeometry().size() - size())));
        centerOnScreen(this);
    };
    if (first)
        place();
    show();
    if (first)
        place();
    raise();
    activateWindow();
}

QString THelpViewer::caption()
{
    return tr("Ohje");
}

void THelpViewer::open(const QUrl& url)
{
    browser_->document()->setDefaultStyleSheet(helpStyle(palette()));
    // The help file's name does not say it is HTML.
    browser_->setSource(url, QTextDocument::HtmlResource);
}

void THelpViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new theme: the page again in its colours.
    if (event->type() == QEvent::PaletteChange && !browser_->source().isEmpty()) {
        browser_->document()->setDefaultStyleSheet(helpStyle(palette()));
        browser_->reload();
    }
}
