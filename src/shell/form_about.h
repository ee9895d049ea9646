// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class BitmapResource;
class QFrame;
class QLabel;
class TImage;
class QPushButton;
class QTextEdit;

// The about box: logo, version, rights, credits and the home-page link.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    // Where Label2 leads; shown as its caption.
    static const QString HomePage;

    explicit TFormAbout(QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    TImage* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* OKBtn = nullptr;

    void OKBtnClick(QObject* Sender);
    void Label2Click(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls(const BitmapResource& logo);

    bool label2Pressed_ = false;
};
