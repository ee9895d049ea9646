// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class BitmapResource;
class QLabel;
class THiScore;
class TImage;

// The hall-of-fame window: the table of the selected mode and, after a record, the name
// entry. Shown modally by the Top 10 command. A character key closes it while the window
// itself has the focus (no name field on screen, or the first key after confirming); while
// the name field is on screen, keys go to the field and Enter confirms the entry. The
// repeats of a held key and keys typed within moments of its showing are not for it.
class TFormTopTen : public QDialog {
    Q_OBJECT

public:
    explicit TFormTopTen(QWidget* parent = nullptr);

    TImage* ImageHall = nullptr;
    THiScore* HC = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;

    // Loads the table and, for a score that takes a place, opens the name entry there.
    // Score -1: no score to enter.
    void Prepare(int Score);

    void FormKeyPress(QObject* Sender, QChar& Key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls(const BitmapResource& hall);
};
