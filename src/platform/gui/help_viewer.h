// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's help viewer: a window of its own beside the game, never modal, showing an
// HTML help file with links between its sections.
class THelpViewer : public QWidget {
    Q_OBJECT

public:
    THelpViewer();

    // Opens the file at its contents (the top) and then, unless the topic is empty, jumps to
    // the anchor of that name. A file that is missing or cannot be read, or one too large or
    // nested too deep to lay out in reasonable time, is reported in a message box, and the
    // viewer stays as it was.
    void showHelp(const QString& file, const QString& topic);

protected:
    void changeEvent(QEvent* event) override;

private:
    static QString caption();
    void open(const QUrl& url);

    QTextBrowser* browser_;
    QPushButton* contents_;
    QPushButton* back_;
    QPushButton* forward_;
    QUrl file_;
};
