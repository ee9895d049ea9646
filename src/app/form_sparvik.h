// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_mode.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class KeyPreview;
class TImage;
class TLabel3D;
class TLCDLabel;
class TMediaPlayer;
class TPB;
class TRadioGroup;

// The tenth score of the hall-of-fame table as last read; set just before a final score is
// compared with it, by the game over and by the Top 10 command.
extern int LowestTopScore;

// The main window: the command panel, the playing field with the score display, the Memory
// labels and the board, and the main menu. Its state lives in its controls: the selected
// mode in Tag, the score in the display's caption, the sound switch in a check mark.
class TFormSparvik : public QMainWindow {
    Q_OBJECT

public:
    explicit TFormSparvik(QWidget* parent = nullptr);
    ~TFormSparvik() override;

    QFrame* PanelMenu = nullptr;
    QMenu* MenuGame = nullptr;
    QAction* MenuNewGame = nullptr;
    QAction* MenuTop10 = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* SparvikHelp = nullptr;
    QAction* MenuAbout = nullptr;
    QAction* MenuExit = nullptr;
    QFrame* PanelMain = nullptr;
    QPushButton* ButtonNewGame = nullptr;
    QPushButton* ButtonTop10 = nullptr;
    TRadioGroup* RadioGroupGames = nullptr;
    QMenu* MenuOptions = nullptr;
    QAction* MenuControls = nullptr;
    QAction* MenuSounds = nullptr;
    TMediaPlayer* MediaPlayer = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* ImageLogo = nullptr;
    TLCDLabel* LCDLabelScore = nullptr;
    TPB* Napit = nullptr;
    TLabel3D* Label1 = nullptr;
    TLabel3D* LabelLevel = nullptr;
    TLabel3D* Label2 = nullptr;
    TLabel3D* LabelLKM = nullptr;

    // The selected game mode, a GameMode value; never None.
    int Tag = tagOf(GameMode::Speedy);

    void FormCreate(QObject* Sender);
    void RadioGroupGamesClick(QObject* Sender);
    void ButtonNewGameClick(QObject* Sender);
    void ButtonTop10Click(QObject* Sender);
    void MenuNewGameClick(QObject* Sender);
    void MenuExitClick(QObject* Sender);
    void MenuControlsClick(QObject* Sender);
    void MenuAboutClick(QObject* Sender);
    void MenuSoundsClick(QObject* Sender);
    void SparvikHelpClick(QObject* Sender);
    void FormKeyPress(QObject* Sender, char Key);
    void PlayWav(const QString& name);

    void EnableControls(bool enabled);
    void CorrectPress(TPB* Sender);
    void WrongPress(TPB* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenu();
    void createCommandPanel(QWidget* client);
    void createPlayingField(QWidget* client);
    void createMemoryLabels(QWidget* field);
    // LowestTopScore from the selected mode's file as it stands now.
    void loadLowestTopScore();
    // Where the game-over box's frame goes: off the score display and the Memory labels.
    QPoint gameOverBoxPlace(QSize frame) const;
    // What a screen reader says as a Memory level starts.
    static QString levelNews(int level);

    KeyPreview* keyPreview_;
    // The control that goes back to having the keyboard once a game is over.
    QPointer<QWidget> focusBeforeGame_;
};
