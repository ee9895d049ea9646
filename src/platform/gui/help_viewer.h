// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>
#include <QUrl>

class QPushButton;
class HelpBrowser;

// The program's help viewer: a dialog of the game's main window beside it, never modal,
// showing an HTML help file with links between its sections. Escape, Ctrl+W and its own
// close button close it, also where no window manager gives it a close box.
class THelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit THelpViewer(QWidget* owner = nullptr);

    // Opens the file at its contents (the top) and then, unless the topic is empty, jumps to
    // the anchor of that name. A file that is missing or cannot be read, or one too large or
    // nested too deep to lay out in reasonable time, is reported in a message box, and the
    // viewer stays as it was. What it shows is the text it checked, until the next call.
    void showHelp(const QString& file, const QString& topic);

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString caption();
    void open(const QUrl& url);
    void placeBesideOwner();

    HelpBrowser* browser_;
    QPushButton* contents_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* close_;
    QUrl file_;
    // The size the player wants, and the size the viewer was last given for it.
    QSize wantedSize_;
    QSize placedSize_;
};
