// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <QUrl>

// The help viewer's page: shows only the text that the viewer checked, whatever asks for
// the page again (a link, Back, Forward, Contents, a reload for a new theme), and reads
// nothing else from the disk: no other file, no picture, no style sheet. Whatever else the
// page asks for is empty.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

    // The checked text of the file; from now on the file's page.
    void setChecked(const QUrl& file, const QString& html);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    bool isCheckedFile(const QUrl& url) const;

    QUrl file_;
    QString html_;
};
