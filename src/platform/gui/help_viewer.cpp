#include "platform/gui/help_viewer.h"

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

THelpViewer::THelpViewer()
    : browser_(new QTextBrowser), contents_(new QPushButton(tr("&Sisällys"))),
      back_(new QPushButton(tr("&Takaisin"))), forward_(new QPushButton(tr("&Eteenpäin")))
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
        MessageBox(QApplication::activeWindow(), tr("Ohjetiedostoa %1 ei löydy.").arg(shown),
                   caption(), QMessageBox::Warning);
        return;
    }
    if (QFile probe(file); !probe.open(QIODevice::ReadOnly)) {
        MessageBox(QApplication::activeWindow(), tr("Ohjetiedostoa %1 ei voi lukea.").arg(shown),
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
    if (!testAttribute(Qt::WA_Moved)) // first opening: in sight, not in a corner
        CenterOnScreen(this);
    show();
    raise();
    activateWindow();
}

QString THelpViewer::caption()
{
    return tr("Ohje");
}

void THelpViewer::open(const QUrl& url)
{
    // The help file's name does not say it is HTML.
    browser_->setSource(url, QTextDocument::HtmlResource);
}
