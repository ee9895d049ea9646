// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include "click_binding.h"
#include "form_bounds.h"
#include "help_browser.h"
#include "help_check.h"
#include "modality.h"
#include "system_colors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>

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

// The viewer's size where the screen has room for it, and the least it is made beside the
// game rather than over it.
constexpr QSize DesignedSize(640, 480);
constexpr QSize MinimumSize(400, 240);

// The part of `area` that a window of this frame size covers at `at`.
qint64 covered(const QRect& area, QPoint at, QSize frame)
{
    const QRect overlap = area & QRect(at, frame);
    return overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
}

} // namespace

THelpViewer::THelpViewer(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      browser_(new HelpBrowser), contents_(new QPushButton(tr("&Sisällys"))), back_(new QPushButton(tr("&Takaisin"))),
      forward_(new QPushButton(tr("&Eteenpäin"))), close_(new QPushButton(tr("&Sulje")))
{
    setWindowTitle(caption());
    resize(DesignedSize);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    buttons->addWidget(close_);
    // Enter belongs to the page's links, not to the first button; Escape closes.
    for (QPushButton* button : {contents_, back_, forward_, close_})
        button->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    bindClick(contents_, [this] { open(file_); });
    bindClick(back_, [this] { browser_->backward(); });
    bindClick(forward_, [this] { browser_->forward(); });
    bindClick(close_, [this] { close(); });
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
    const QByteArray bytes = source.read(HelpCheck::MaxSize + 1);
    // Decoded as the text browser decodes an HTML page, and checked as it will be read.
    const QString html = QStringDecoder::decoderForHtml(bytes).decode(bytes);
    if (bytes.size() > HelpCheck::MaxSize || !HelpCheck::fitsViewer(html, helpStyle(palette()))) {
        MessageBox(QApplication::activeWindow(), tr("Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.").arg(shown),
                   caption(), QMessageBox::Warning);
        return;
    }

    file_ = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    browser_->clearHistory();
    browser_->setChecked(file_, html);
    open(file_);
    browser_->reload(); // the same file again is read anew: the text just checked
    if (!topic.isEmpty()) {
        QUrl anchor = file_;
        anchor.setFragment(topic);
        open(anchor);
    }
    setWindowTitle(browser_->documentTitle().isEmpty() ? caption() : browser_->documentTitle());
    // The first opening stands beside the game; placed again once shown, when the frame
    // is known. Later openings stand where the player left the viewer.
    const bool first = !testAttribute(Qt::WA_Moved);
    if (first)
        placeBesideOwner();
    show();
    if (first)
        placeBesideOwner();
    raise();
    activateWindow();
}

void THelpViewer::placeBesideOwner()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    resize(DesignedSize.boundedTo(area.size() - frame));
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner) {
        centerOnScreen(this);
        return;
    }
    // Beside the game where the screen leaves the viewer room to read in: right of it, left
    // of it, below or above it, the roomiest first. Where no side has room, the place that
    // covers least of the game.
    const QRect game = owner->frameGeometry();
    const QRect sides[] = {QRect(QPoint(game.right() + 1, area.top()), area.bottomRight()),
                           QRect(area.topLeft(), QPoint(game.left() - 1, area.bottom())),
                           QRect(QPoint(area.left(), game.bottom() + 1), area.bottomRight()),
                           QRect(area.topLeft(), QPoint(area.right(), game.top() - 1))};
    QRect room;
    QSize roomy;
    for (const QRect& side : sides) {
        const QSize fits = (DesignedSize + frame).boundedTo(side.size());
        if (fits.width() >= MinimumSize.width() + frame.width()
            && fits.height() >= MinimumSize.height() + frame.height()
            && qint64(fits.width()) * fits.height() > qint64(roomy.width()) * roomy.height()) {
            room = side;
            roomy = fits;
        }
    }
    if (!room.isEmpty()) {
        // Level with the game, or as near as the side allows.
        move(std::clamp(game.left(), room.left(), room.right() + 1 - roomy.width()),
             std::clamp(game.top(), room.top(), room.bottom() + 1 - roomy.height()));
        resize(roomy - frame);
        return;
    }
    const QSize outer = size() + frame;
    const auto onScreen = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                      std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    };
    const QPoint candidates[] = {
        onScreen({game.right() + 1, game.top()}), onScreen({game.left() - outer.width(), game.top()}),
        onScreen({game.left(), game.bottom() + 1}), onScreen({game.left(), game.top() - outer.height()})};
    QPoint best = candidates[0];
    for (const QPoint& at : candidates)
        if (covered(game, at, outer) < covered(game, best, outer))
            best = at;
    move(best);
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

void THelpViewer::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+W closes, as in other viewers; Escape closes through the dialog.
    if (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void THelpViewer::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A new theme: the page again in its colours.
    if (event->type() == QEvent::PaletteChange && !browser_->source().isEmpty()) {
        browser_->document()->setDefaultStyleSheet(helpStyle(palette()));
        browser_->reload();
    }
}
