#include "platform/gui/help_viewer.h"

#include "platform/gui/click_binding.h"
#include "platform/gui/form_bounds.h"
#include "platform/gui/modality.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("Ohje");
}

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
    BindClick(contents_, [this] { open(file_); });
    BindClick(back_, [this] { browser_->backward(); });
    BindClick(forward_, [this] { browser_->forward(); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
}

void THelpViewer::showHelp(const QString& file, const QString& topic)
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
    if (!testAttribute(Qt::WA_Moved)) // first opening: in sight, not in a corner
        centerOnScreen(this);
    show();
    raise();
    activateWindow();
}

void THelpViewer::open(const QUrl& url)
{
    // The help file's name does not say it is HTML.
    browser_->setSource(url, QTextDocument::HtmlResource);
}
