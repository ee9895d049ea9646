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
// The bottom border of a resizable window: its grip (openbox 5, xfwm4 4 pixels).
constexpr int GripAllowance = 8;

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
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QMargins frame = frameEstimate(owner);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The client area is placed, not the frame: before the window manager has framed the
    // viewer, Qt cannot tell which of the two a position means.
    const auto place = [&](QPoint frameAt, QSize outer) {
        setGeometry(QRect(frameAt + QPoint(frame.left(), frame.top()), outer - frameSize));
    };
    const QSize outer = (DesignedSize + frameSize).boundedTo(area.size());
    if (!owner) {
        place(area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2), outer);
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
        const QSize fits = outer.boundedTo(side.size());
        if (fits.width() >= MinimumSize.width() + frameSize.width()
            && fits.height() >= MinimumSize.height() + frameSize.height()
            && qint64(fits.width()) * fits.height() > qint64(roomy.width()) * roomy.height()) {
            room = side;
            roomy = fits;
        }
    }
    if (!room.isEmpty()) {
        // Level with the game, or as near as the side allows.
        place({std::clamp(game.left(), room.left(), room.right() + 1 - roomy.width()),
               std::clamp(game.top(), room.top(), room.bottom() + 1 - roomy.height())},
              roomy);
        return;
    }
    // No side has room: at the least size, where it covers least of the game.
    const QSize least = (MinimumSize + frameSize).boundedTo(area.size());
    const auto onScreen = [&](QPoint at) {
        return QPoint(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - least.width())),
                      std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - least.height())));
    };
    const QPoint candidates[] = {
        onScreen({game.right() + 1, game.top()}), onScreen({game.left() - least.width(), game.top()}),
        onScreen({game.left(), game.bottom() + 1}), onScreen({game.left(), game.top() - least.height()})};
    QPoint best = candidates[0];
    for (const QPoint& at : candidates)
        if (covered(game, at, least) < covered(game, best, least))
            best = at;
    place(best, least);
}

QMargins THelpViewer::frameEstimate(const QWidget* owner) const
{
    const auto margins = [](const QWidget* window) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (const QMargins own = margins(this); !own.isNull())
        return own;
    if (!owner)
        return {};
    // Not framed yet: the game's frame, with room at the bottom for the grip that a window
    // manager gives a window the player may resize. Too much frame only leaves a gap.
    QMargins frame = margins(owner);
    if (!frame.isNull())
        frame.setBottom(std::max(frame.bottom(), GripAllowance));
    return frame;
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
