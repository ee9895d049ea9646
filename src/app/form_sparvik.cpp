// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_sparvik.h"

#include "ansi_codec.h"
#include "application.h"
#include "bitmap_resources.h"
#include "button_board.h"
#include "click_binding.h"
#include "clock.h"
#include "deferred_creation.h"
#include "exception.h"
#include "fonts.h"
#include "form_about.h"
#include "form_bounds.h"
#include "form_controls.h"
#include "form_top_ten.h"
#include "forms.h"
#include "game_mode.h"
#include "game_over_place.h"
#include "high_score_table.h"
#include "image_control.h"
#include "integer_text.h"
#include "key_preview.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "media_player.h"
#include "menu_item.h"
#include "modality.h"
#include "radio_group.h"
#include "round_arithmetic.h"
#include "system_colors.h"
#include "timer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

int LowestTopScore = 0;

namespace {

// The client area below the menu bar, and the outer size the window was designed at.
constexpr QSize ClientSize(603, 247);
constexpr QSize DesignedOuterSize(612, 295);

QFrame* makePanel(QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    return panel;
}

TImage* makePicture(QWidget* parent, int left, int top, const BitmapResource& picture)
{
    auto* image = new TImage(parent);
    image->move(left, top);
    image->SetAutoSize(true);
    image->SetPicture(picture);
    return image;
}

TLabel3D* makeMemoryLabel(QWidget* parent, int left, int top, const QString& caption, int height)
{
    auto* label = new TLabel3D(parent);
    label->setFont(designFont(QStringLiteral("Arial"), height, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colors::clLime);
    label->setPalette(palette);
    label->SetTransparent(true);
    label->SetHighLightColor(Colors::clGray);
    label->setText(caption);
    label->SetAutoSize(true);
    label->move(left, top);
    label->hide();
    return label;
}

} // namespace

TFormSparvik::TFormSparvik(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Sparvik v2.2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    createMenu();
    auto* client = new QWidget(this);
    client->setFont(designFont(QStringLiteral("MS Sans Serif"), 12));
    client->setFixedSize(ClientSize);
    setCentralWidget(client);
    createCommandPanel(client);
    createPlayingField(client);

    const int menuHeight = menuBar()->sizeHint().height();
    setDesignFrame(this, DesignedOuterSize - ClientSize - QSize(0, menuHeight));
    setFixedSize(ClientSize + QSize(0, menuHeight));
    keyPreview_ = new KeyPreview(this, [this](char key) { FormKeyPress(this, key); });

    // For a screen reader: what the pictures and the bare numbers stand for.
    ImageLogo->setAccessibleName(QStringLiteral("Sparvik"));
    ImageLogo->setAccessibleDescription(tr("Tietoja Sparvikista"));
    LCDLabelScore->setAccessibleTitle(tr("Pisteet"));
    Napit->setAccessibleName(tr("Napit"));

    FormCreate(this);
}

TFormSparvik::~TFormSparvik() = default;

void TFormSparvik::createMenu()
{
    auto addItem = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                          void (TFormSparvik::*handler)(QObject*)) {
        QAction* item = menu->addAction(caption);
        item->setShortcut(shortcut);
        bindMenuItem(item, [this, handler] { (this->*handler)(this); });
        return item;
    };
    MenuGame = menuBar()->addMenu(tr("&Peli"));
    MenuNewGame = addItem(MenuGame, tr("&Uusi"), Qt::Key_F2, &TFormSparvik::MenuNewGameClick);
    MenuTop10 = addItem(MenuGame, QStringLiteral("&Top 10"), {}, &TFormSparvik::ButtonTop10Click);
    MenuExit = addItem(MenuGame, tr("&Lopeta"), {}, &TFormSparvik::MenuExitClick);
    MenuOptions = menuBar()->addMenu(tr("&Asetukset"));
    MenuControls = addItem(MenuOptions, tr("&Ohjaimet..."), Qt::Key_F8, &TFormSparvik::MenuControlsClick);
    MenuSounds = addItem(MenuOptions, tr("&Äänet"), {}, &TFormSparvik::MenuSoundsClick);
    MenuSounds->setCheckable(true);
    MenuSounds->setChecked(true);
    MenuHelp = menuBar()->addMenu(tr("&Ohje"));
    SparvikHelp = addItem(MenuHelp, tr("&Apua"), Qt::Key_F1, &TFormSparvik::SparvikHelpClick);
    MenuAbout = addItem(MenuHelp, tr("&Tietoja..."), {}, &TFormSparvik::MenuAboutClick);
}

void TFormSparvik::createCommandPanel(QWidget* client)
{
    PanelMenu = makePanel(client, QRect(0, 0, 89, 247));
    PanelMenu->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelMenu->setLineWidth(1);

    ButtonNewGame = new QPushButton(tr("&Uusi peli"), PanelMenu);
    ButtonNewGame->setGeometry(8, 8, 73, 33);
    bindClick(ButtonNewGame, [this] { ButtonNewGameClick(ButtonNewGame); });

    ButtonTop10 = new QPushButton(QStringLiteral("&Top 10"), PanelMenu);
    ButtonTop10->setGeometry(8, 48, 73, 33);
    bindClick(ButtonTop10, [this] { ButtonTop10Click(ButtonTop10); });

    RadioGroupGames = new TRadioGroup(PanelMenu);
    RadioGroupGames->setGeometry(8, 128, 73, 105);
    RadioGroupGames->SetCaption(tr(" Peli"));
    QStringList names;
    for (const GameModeInfo& mode : gameModes())
        names.append(mode.name);
    RadioGroupGames->SetItems(names);
    RadioGroupGames->SetItemIndex(0);
    RadioGroupGames->OnClick = [this](QObject* sender) { RadioGroupGamesClick(sender); };
}

void TFormSparvik::createPlayingField(QWidget* client)
{
    PanelMain = makePanel(client, QRect(89, 0, 514, 247));
    PanelMain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelMain->setLineWidth(2);
    QPalette black = PanelMain->palette();
    black.setColor(QPalette::Window, Colors::clBlack);
    PanelMain->setPalette(black);
    // Children stand inside the border, as on a panel with a single-line border.
    auto* field = new QWidget(PanelMain);
    field->setGeometry(PanelMain->contentsRect());

    MediaPlayer = new TMediaPlayer(this);

    const BitmapResource background(QStringLiteral("BACKGROUND"));
    Image1 = makePicture(field, 0, 0, background);
    Image2 = makePicture(field, 255, 0, background);
    ImageLogo = makePicture(field, 8, 8, BitmapResource(QStringLiteral("LOGO")));
    ImageLogo->OnClick = [this](QObject* sender) { MenuAboutClick(sender); };

    LCDLabelScore = new TLCDLabel(field);
    LCDLabelScore->move(224, 16);
    LCDLabelScore->SetTextLines(1);
    LCDLabelScore->SetPixelSize(TLCDLabel::TPixelSize::pix4x4);
    LCDLabelScore->SetPixelSpacing(1);
    LCDLabelScore->SetPixelShape(TLCDLabel::TPixelShape::Shaped);
    LCDLabelScore->SetCharSpacing(4);
    LCDLabelScore->SetLineSpacing(2);
    LCDLabelScore->SetBorderSpace(8);
    LCDLabelScore->SetBackGround(Colors::clBlack);
    LCDLabelScore->SetBorderColor(Colors::clGray);
    LCDLabelScore->SetPixelOn(Colors::clLime);
    LCDLabelScore->SetPixelOff(Colors::clNavy);
    LCDLabelScore->SetNoOfChars(2);
    LCDLabelScore->SetCaption(QStringLiteral("00"));

    // Shown in Memory games only, and clear of the other controls, so that they may be
    // built once the splash is on the screen.
    DeferredCreation::later([this, field] { createMemoryLabels(field); });

    Napit = new TPB(field);
    Napit->setGeometry(0, 127, 510, 116);
}

void TFormSparvik::createMemoryLabels(QWidget* field)
{
    Label1 = makeMemoryLabel(field, 8, 74, tr("Taso:"), 21);
    Label2 = makeMemoryLabel(field, 8, 96, tr("Nappeja painettavana:"), 21);
    // The numbers keep the distance to their captions that the Finnish design gives them,
    // whatever length the caption has in the language in use.
    const auto besideCaption = [](const TLabel3D* caption, const char* finnish, int designedLeft) {
        const QFontMetrics metrics(caption->font());
        return designedLeft + metrics.horizontalAdvance(caption->text())
            - metrics.horizontalAdvance(QString::fromUtf8(finnish));
    };
    LabelLevel = makeMemoryLabel(field, besideCaption(Label1, "Taso:", 88), 72, QStringLiteral("1"), 24);
    LabelLKM = makeMemoryLabel(field, besideCaption(Label2, "Nappeja painettavana:", 248), 96, QStringLiteral("1"), 24);
    LabelLevel->setAccessibleDescription(tr("Taso"));
    LabelLKM->setAccessibleDescription(tr("Nappeja painettavana"));
}

void TFormSparvik::FormCreate(QObject*)
{
    setFormLeft(this, 395);
    setFormTop(this, 262);
    setFormHeight(this, 10);
    setFormWidth(this, 20);
    Napit->OnCorrectPress = [this](TPB* sender) { CorrectPress(sender); };
    Napit->OnWrongPress = [this](TPB* sender) { WrongPress(sender); };
    RadioGroupGames->SetItemIndex(0);
    PanelMenu->resize(ButtonNewGame->width() + 16, PanelMenu->height());
    ButtonNewGame->move(PanelMenu->x() + 8, ButtonNewGame->y());
    ButtonTop10->move(PanelMenu->x() + 8, ButtonTop10->y());
    ButtonNewGame->resize(73, ButtonNewGame->height());
    ButtonTop10->resize(73, ButtonTop10->height());
}

void TFormSparvik::RadioGroupGamesClick(QObject*)
{
    const int item = RadioGroupGames->ItemIndex();
    if (item < 0 || item >= int(gameModes().size()))
        return;
    const GameModeInfo& mode = gameModes()[item];
    Tag = tagOf(mode.mode);
    FormTopTen->HC->SetFileName(mode.tableFile);
    const bool memory = mode.mode == GameMode::Memory;
    for (TLabel3D* label : {Label1, LabelLKM, Label2, LabelLevel})
        label->setVisible(memory);
}

void TFormSparvik::ButtonNewGameClick(QObject*)
{
    Napit->Tag = Tag;
    // The board takes the keyboard before the commands go grey, so that a screen reader
    // says the game that starts, not the command that was switched off.
    focusBeforeGame_ = focusWidget();
    const GameMode starting = gameModeOf(Tag);
    QString start = tr("Uusi peli: %1.").arg(gameModeInfo(starting).name);
    if (starting == GameMode::Memory)
        start += QLatin1Char(' ') + levelNews(1);
    Napit->announce(start);
    Napit->setFocus(Qt::OtherFocusReason);
    EnableControls(false);
    Napit->ResetSequence();
    Napit->AllOff();
    LCDLabelScore->SetCaption(QStringLiteral("00"));
    Sleep(400);
    const GameMode mode = gameModeOf(Tag);
    Napit->FTimer->SetInterval(gameModeInfo(mode).firstInterval);
    Napit->FTimer->SetEnabled(true);
    // The sequence is reset a second time on purpose, with the timer already armed: the
    // first reset clears the last game before the pause, this one is the one the new game
    // starts from. NewSequence must come after the last reset, which would wipe the
    // drawn Memory sequence and leave the first showing with nothing to show.
    Napit->ResetSequence();
    if (mode == GameMode::Memory)
        Napit->NewSequence();
}

void TFormSparvik::ButtonTop10Click(QObject*)
{
    // The table is loaded twice on purpose. This first load, with no score, gives the tenth
    // score of the selected mode's file as it is now; only then can the score be judged.
    // Dropping it would judge the score against whatever table was loaded last (another
    // mode's, or an older state of this one) and open the entry for a score that does not
    // qualify, or keep it shut for one that does.
    loadLowestTopScore();
    if (const GameMode mode = gameModeOf(Tag); mode != GameMode::None)
        FormTopTen->setWindowTitle(gameModeInfo(mode).hallOfFameCaption);
    const int score = StrToInt(LCDLabelScore->Caption());
    FormTopTen->Prepare(score > LowestTopScore ? score : -1);
    setFormLeft(FormTopTen, formLeft(this) + 200);
    setFormTop(FormTopTen, formTop(this) + 10);
    if (MenuSounds->isChecked())
        PlayWav(QStringLiteral("claps.wav"));
    ShowModal(FormTopTen);
    LCDLabelScore->SetCaption(QStringLiteral("00"));
}

void TFormSparvik::loadLowestTopScore()
{
    FormTopTen->Prepare(-1);
    LowestTopScore = FormTopTen->HC->LowestScore();
}

QPoint TFormSparvik::gameOverBoxPlace(QSize frame) const
{
    const QRect board(Napit->mapToGlobal(QPoint(0, 0)), Napit->size());
    return gameOverPlace(frame, frameGeometry(), board, screen()->availableGeometry());
}

void TFormSparvik::MenuNewGameClick(QObject*)
{
    ButtonNewGameClick(this);
}

void TFormSparvik::MenuExitClick(QObject*)
{
    close();
}

void TFormSparvik::MenuControlsClick(QObject*)
{
    setFormLeft(FormControls, formLeft(this) + 200);
    setFormTop(FormControls, formTop(this) + 40);
    ShowModal(FormControls);
}

void TFormSparvik::MenuAboutClick(QObject*)
{
    setFormLeft(FormAbout, formLeft(this) + 200);
    setFormTop(FormAbout, formTop(this) + 20);
    ShowModal(FormAbout);
}

void TFormSparvik::MenuSoundsClick(QObject*)
{
    MenuSounds->setChecked(!MenuSounds->isChecked());
}

void TFormSparvik::SparvikHelpClick(QObject*)
{
    TApplication::instance()->HelpJump(QString());
}

void TFormSparvik::PlayWav(const QString& name)
{
    if (name.isEmpty())
        return;
    // A sound that cannot be played is reported, and the command that wanted it goes on.
    try {
        MediaPlayer->SetFileName(name);
        MediaPlayer->Open();
        MediaPlayer->Play();
    } catch (const EMCIDeviceError& e) {
        TApplication::instance()->ShowException(e.Message());
    }
}

void TFormSparvik::EnableControls(bool enabled)
{
    ButtonNewGame->setEnabled(enabled);
    ButtonTop10->setEnabled(enabled);
    MenuGame->menuAction()->setEnabled(enabled);
    MenuOptions->menuAction()->setEnabled(enabled);
    RadioGroupGames->setEnabled(enabled);
    MenuHelp->menuAction()->setEnabled(enabled);
}

void TFormSparvik::CorrectPress(TPB*)
{
    const int s = StrToInt(LCDLabelScore->Caption());
    LCDLabelScore->SetCaption(s < 9 ? QStringLiteral("0") + IntToStr(s + 1) : IntToStr(s + 1));
    if (StrToInt(LCDLabelScore->Caption()) >= 100)
        LCDLabelScore->SetNoOfChars(3);
    if (gameModeOf(Napit->Tag) != GameMode::Memory)
        return;
    const int t = StrToInt(LCDLabelScore->Caption());
    LabelLKM->setText(IntToStr(StrToInt(LabelLKM->text()) - 1));
    if (const int n = levelCompletedAt(t)) {
        LabelLKM->setText(IntToStr(n + 1));
        LabelLevel->setText(IntToStr(n + 1));
        Napit->announce(levelNews(n + 1));
    }
}

QString TFormSparvik::levelNews(int level)
{
    // A level of n lamps asks for n presses.
    return tr("Taso %1, painettavana %2.").arg(level).arg(level);
}

void TFormSparvik::WrongPress(TPB*)
{
    if (const GameMode mode = gameModeOf(Napit->Tag); mode != GameMode::None) {
        Napit->AllOn();
        Napit->ResetSequence();
        const QString caption = QStringLiteral("              ***  Game over  ***");
        // Spoken without the caption's padding and stars, and with the score it ended at.
        const BoxSpeech speech{QString(caption).remove(QLatin1Char('*')).simplified(),
                               tr("Pisteet: %1").arg(StrToInt(LCDLabelScore->Caption()))};
        MessageBox(
            this, tr("Painoit väärää nappia, pelaa uudelleen!"), caption, QMessageBox::NoIcon, BoxKeys::MeantForIt,
            [this](QSize frame) { return gameOverBoxPlace(frame); }, speech);
        Napit->AllOff();
        if (mode == GameMode::Memory) {
            LabelLKM->setText(QStringLiteral("1"));
            LabelLevel->setText(QStringLiteral("1"));
        }
        EnableControls(true);
        if (focusBeforeGame_ && focusBeforeGame_->isEnabled())
            focusBeforeGame_->setFocus(Qt::OtherFocusReason);
        // The score is judged against the selected mode's file as it stands, whatever table
        // was shown last. A table that cannot be read or holds a damaged score is reported,
        // as the Top 10 command reports it, and the game ends all the same, so that the
        // next one can start.
        try {
            loadLowestTopScore();
            if (StrToInt(LCDLabelScore->Caption()) > LowestTopScore)
                ButtonTop10Click(this);
            else
                LCDLabelScore->SetCaption(QStringLiteral("00"));
        } catch (const Exception& e) {
            // Over this window: the game-over box has just closed, and the window that the
            // keyboard goes back to may not be active yet.
            TApplication::instance()->ShowException(e.Message(), this);
            LCDLabelScore->SetCaption(QStringLiteral("00"));
        }
    }
    // Also when no game ran. The board reads its mode again when this handler returns,
    // which is how a game that ends here skips the Memory bookkeeping of the press.
    Napit->Tag = tagOf(GameMode::None);
}

void TFormSparvik::FormKeyPress(QObject*, char Key)
{
    const QComboBox* boxes[] = {FormControls->Red, FormControls->Blue, FormControls->Green, FormControls->Yellow};
    void (TPB::*presses[])(QObject*) = {&TPB::RedClick, &TPB::BlueClick, &TPB::GreenClick, &TPB::YellowClick};
    const QByteArray typed(1, Key);
    for (int i = 0; i < 4; ++i) {
        QByteArray binding = toAnsi(boxes[i]->currentText());
        for (char& c : binding)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (binding == typed) {
            (Napit->*presses[i])(this);
            return;
        }
    }
    // A key bound to no lamp is a wrong press that never reaches the board's judge.
    Napit->stopForWrongPress();
    WrongPress(Napit);
}

void TFormSparvik::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}
