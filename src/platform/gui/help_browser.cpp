// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_browser.h"

#include "help_check.h"

void HelpBrowser::setChecked(const QUrl& file, const QString& html)
{
    file_ = file;
    html_ = html;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource && isCheckedFile(name))
        return html_;
    return HelpCheck::emptyResource(type);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // A link out of the checked file would show an empty page; it goes nowhere instead.
    if (isCheckedFile(name))
        QTextBrowser::doSetSource(name, type);
}

bool HelpBrowser::isCheckedFile(const QUrl& url) const
{
    return !file_.isEmpty() && source().resolved(url).adjusted(QUrl::RemoveFragment) == file_;
}
