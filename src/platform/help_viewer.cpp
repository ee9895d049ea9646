#include "platform/help_viewer.h"

#include "platform/form_bounds.h"
#include "platform/modality.h"
#include "platform/system_colors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Ohje");

// The help's colours come from the palette, so that it reads in light and dark themes
// alike: headings and links in the link colour where that stands out from the page as body
// text must (else in the text colour), table headers on the alternate ground.
QString helpStyle(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QColor link = palette.color(QPalette::Link);
    const QColor accent = Colors::ContrastRatio(link, palette.color(QPalette::Base)) >= 4.5 ? link : text;
    return QStringLiteral("h1, h2, a[href] { color: %1; } th { color: %2; background-color: %3; }")
        .arg(accent.name(), text.name(), palette.color(QPalette::AlternateBase).name());
}

} // namespace

THelpViewer::THelpViewer()
    : browser_(new QTextBrowser), contents_(new QPushButton(QStringLiteral("&Sisällys"))),
      back_(new QPushButton(QStringLiteral("&Takaisin"))), forward_(new QPushButton(QStringLiteral("&Eteenpäin")))
{
    setWindowTitle(Caption);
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
    connect(contents_, &QPushButton::clicked, this, [this] { open(file_); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
}

void THelpViewer::ShowHelp(const QString& file, const QString& topic)
{
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile()) {
        MessageBox(QApplication::activeWindow(), QStringLiteral("Ohjetiedostoa %1 ei löydy.").arg(shown),
                   Caption, QMessageBox::Warning);
        return;
    }
    if (QFile probe(file); !probe.open(QIODevice::ReadOnly)) {
        MessageBox(QApplication::activeWindow(), QStringLiteral("Ohjetiedostoa %1 ei voi lukea.").arg(shown),
                   Caption, QMessageBox::Warning);
        return;
    }

    file_ = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    open(file_);
    if (!topic.isEmpty()) {
        QUrl anchor = file_;
        anchor.setFragment(topic);
        open(anchor);
    }
    setWindowTitle(browser_->documentTitle().isEmpty() ? Caption : browser_->documentTitle());
    // The first opening stands in sight, not in a corner, and no larger than the screen;
    // placed again once shown, when the frame is known.
    const bool first = !testAttribute(Qt::WA_Moved);
    const auto place = [this] {
        if (const QScreen* screen = this->screen())
            resize(size().boundedTo(screen->availableGeometry().size() - (frameGeometry().size() - size())));
        CenterOnScreen(this);
    };
    if (first)
        place();
    show();
    if (first)
        place();
    raise();
    activateWindow();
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
