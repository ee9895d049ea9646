// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include "click_binding.h"
#include "form_bounds.h"
#include "help_browser.h"
#include "help_check.h"
#include "lcd_label.h"
#include "modality.h"
#include "system_colors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <algorithm>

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

// The viewer's size until the player gives it another; the least height it is shrunk to
// where it has to stand over the game.
constexpr QSize DesignedSize(640, 480);
constexpr int LeastHeight = 160;
// The bottom border of a resizable window: its grip (openbox 5, xfwm4 4 pixels).
constexpr int GripAllowance = 8;

// The part of `area` that a frame covers.
qint64 covered(const QRect& area, const QRect& frame)
{
    const QRect overlap = area & frame;
    return overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
}

// The bottom of what the player keeps in sight of the game: its title bar, its menu bar and
// its score display.
int keptInSightBottom(const QWidget* game)
{
    int bottom = game->geometry().top() - 1;
    for (const QWidget* part : {static_cast<const QWidget*>(game->findChild<QMenuBar*>()),
                                static_cast<const QWidget*>(game->findChild<TLCDLabel*>())})
        if (part && part->isVisible())
            bottom = std::max(bottom, part->mapToGlobal(QPoint(0, part->height())).y() - 1);
    return bottom;
}

} // namespace

THelpViewer::THelpViewer(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      browser_(new HelpBrowser), contents_(new QPushButton(tr("&Sisällys"))), back_(new QPushButton(tr("&Takaisin"))),
      forward_(new QPushButton(tr("&Eteenpäin"))), close_(new QPushButton(tr("S&ulje")))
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
    // Each opening stands beside the game where the game is now, placed before it is mapped;
    // an open viewer stays where the player has it.
    if (!isVisible())
        placeBesideOwner();
    show();
    raise();
    activateWindow();
}

void THelpViewer::placeBesideOwner()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The size the player gave it, kept from one opening to the next.
    if (size() != placedSize_)
        wantedSize_ = size();
    // Not framed yet, it gets the game's frame, with room at the bottom for the grip that a
    // window manager gives a window the player may resize. Too much frame only leaves a gap.
    QMargins frame = frameMargins(this);
    if (frameGeometry() == geometry() && !frame.isNull())
        frame.setBottom(std::max(frame.bottom(), GripAllowance));
    // The client area is placed, not the frame: the window manager keeps it where it is put,
    // whenever it draws the frame.
    const auto place = [&](const QRect& outer) {
        placedSize_ = outer.marginsRemoved(frame).size();
        setGeometry(outer.marginsRemoved(frame));
    };
    const QSize outer = wantedSize_.grownBy(frame).boundedTo(area.size());
    if (!owner) {
        place(QRect(area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2),
                    outer));
        return;
    }
    // Beside the game, on the side with the most room that holds the viewer whole, level
    // with the game or as near as the side allows.
    const QRect game = owner->frameGeometry();
    const QRect sides[] = {QRect(QPoint(game.right() + 1, area.top()), area.bottomRight()),
                           QRect(area.topLeft(), QPoint(game.left() - 1, area.bottom())),
                           QRect(QPoint(area.left(), game.bottom() + 1), area.bottomRight()),
                           QRect(area.topLeft(), QPoint(area.right(), game.top() - 1))};
    const QRect* roomiest = nullptr;
    for (const QRect& side : sides)
        if (side.width() >= outer.width() && side.height() >= outer.height()
            && (!roomiest || qint64(side.width()) * side.height() > qint64(roomiest->width()) * roomiest->height()))
            roomiest = &side;
    if (roomiest) {
        place(QRect(QPoint(std::clamp(game.left(), roomiest->left(), roomiest->right() + 1 - outer.width()),
                           std::clamp(game.top(), roomiest->top(), roomiest->bottom() + 1 - outer.height())),
                    outer));
        return;
    }
    // No side has room: over the game, below or above what the player keeps in sight there,
    // shrunk to the room, and where it covers least of the game.
    const int keptBottom = keptInSightBottom(owner);
    const int below = area.bottom() - keptBottom;
    const int above = game.top() - area.top();
    const int least = std::min(outer.height(), LeastHeight + frame.top() + frame.bottom());
    const int height = std::max(least, std::min(outer.height(), std::max(below, above)));
    const int top = below >= above ? std::max(area.top(), area.bottom() + 1 - height) : area.top();
    const auto at = [&](int left) {
        return QRect(QPoint(std::clamp(left, area.left(), area.right() + 1 - outer.width()), top),
                     QSize(outer.width(), height));
    };
    QRect best = at(game.right() + 1);
    for (const QRect& candidate : {at(game.left() - outer.width()), at(game.left())})
        if (covered(game, candidate) < covered(game, best))
            best = candidate;
    place(best);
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

void THelpViewer::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The keyboard back to the game, also where no window manager would hand it over.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible())
        owner->activateWindow();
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
