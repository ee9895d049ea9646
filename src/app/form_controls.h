// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class TRadioGroup;

// The keyboard controls dialog. The four combo boxes hold the characters bound to the
// lamps; the main window reads their texts afresh for every character typed, so whatever
// they hold when the dialog closes is in force. There is no cancel.
class TFormControls : public QDialog {
    Q_OBJECT

public:
    explicit TFormControls(QWidget* owner = nullptr);

    TRadioGroup* RadioGroup1 = nullptr;
    QComboBox* Red = nullptr;
    QComboBox* Blue = nullptr;
    QComboBox* Green = nullptr;
    QComboBox* Yellow = nullptr;
    QPushButton* OKBtn = nullptr;

    void OKBtnClick(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
};
