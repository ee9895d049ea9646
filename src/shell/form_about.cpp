// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_about.h"

#include "application.h"
#include "bitmap_resources.h"
#include "click_binding.h"
#include "deferred_creation.h"
#include "fonts.h"
#include "image_control.h"
#include "modality.h"
#include "shell_execute.h"
#include "system_colors.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <utility>

const QString TFormAbout::HomePage = QStringLiteral("https://sparvik.example/");

namespace {

// A label sized to its text. This font is wider than the one the box was drawn in, so
// the label keeps the middle of its designed place rather than its left edge.
QLabel* label(QWidget* parent, const QString& caption, const QRect& designed)
{
    auto* l = new QLabel(caption, parent);
    const int width = l->sizeHint().width();
    l->setGeometry(designed.left() + (designed.width() - width) / 2, designed.top(), width, designed.height());
    return l;
}

// The credit lines, two columns aligned with blanks. The font is proportional, so the
// blanks are counted from measured widths.
QStringList creditColumns(const QList<std::pair<QString, QString>>& rows, const QFontMetricsF& metrics)
{
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const auto padded = [&](const QString& text, qreal width) {
        const int blanks = qRound((width - metrics.horizontalAdvance(text)) / blank);
        return text + QString(std::max(0, blanks), QLatin1Char(' '));
    };
    qreal left = 0, right = 0;
    for (const auto& [l, r] : rows) {
        left = std::max(left, metrics.horizontalAdvance(l));
        right = std::max(right, metrics.horizontalAdvance(r));
    }
    QStringList lines;
    for (const auto& [l, r] : rows)
        lines << padded(l, left + 3 * blank) + padded(r, right);
    return lines;
}

// The memo's ten lines: version, rights, the display component's author, the credits.
QStringList memoLines(const QFontMetricsF& metrics)
{
    return QStringList{
               QStringLiteral("Sparvik v2.2 (32-bit),  released 24.1.2001"), TFormAbout::tr("(c) 2001 Sparvik-tiimi"),
               TFormAbout::tr("Vapaa ohjelma, lisenssi GPL-3.0-or-later."),  QString(),
               TFormAbout::tr("LCDLabel-komponentti: Kalervo Mäntylä"),      QString(),
           }
    + creditColumns({{TFormAbout::tr("*** Ohjelmointi ***"), TFormAbout::tr("*** Beta-testaus ***")},
                     {QStringLiteral("Aatu Kivelä"), QStringLiteral("Hilla Virkki")},
                     {QStringLiteral("Ilona Saarnio"), QStringLiteral("Onni Lahdenperä")},
                     {QStringLiteral("Eero Pihlaja"), QStringLiteral("Venla Korpimaa")}},
                    metrics);
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Tietoja Sparvikista"));
    setFont(defaultFont());
    setFixedSize(314, 277);
    setPositionScreenCenter(this);
    // A missing picture is an error of the window's creation, so it is looked up now.
    const BitmapResource logo(QStringLiteral("LOGO"));
    DeferredCreation::later([this, logo] { createControls(logo); });
}

void TFormAbout::createControls(const BitmapResource& logo)
{
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(8, 8, 297, 229);

    Image1 = new TImage(this);
    Image1->move(112, 12);
    Image1->SetAutoSize(true);
    Image1->SetPicture(logo);
    Image1->setAccessibleName(QStringLiteral("Sparvik"));

    Label1 = label(this, QStringLiteral("Visit Sparvik's Homepage in URL"), QRect(80, 186, 163, 13));
    Label2 = label(this, HomePage, QRect(72, 200, 187, 13));
    QPalette link = Label2->palette();
    link.setColor(QPalette::WindowText, Colors::clBlue);
    Label2->setPalette(link);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setAccessibleDescription(tr("Avaa kotisivun selaimessa"));
    Label2->installEventFilter(this);
    Label3 = label(this, QStringLiteral("for the latest version !"), QRect(108, 214, 101, 13));

    Memo1 = new QTextEdit(this);
    Memo1->setGeometry(16, 40, 281, 131);
    Memo1->setAccessibleName(tr("Versio ja tekijät"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, Colors::clBtnFace());
    Memo1->setPalette(face);
    QTextDocument* document = Memo1->document();
    document->setDocumentMargin(0);
    // Trailing blanks count, so each credit line is centred as a whole and its columns
    // stay aligned with those of the other lines.
    QTextOption option = document->defaultTextOption();
    option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
    document->setDefaultTextOption(option);
    Memo1->setPlainText(memoLines(QFontMetricsF(Memo1->font())).join(QLatin1Char('\n')));
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(232, 246, 73, 25);
    OKBtn->setDefault(true);
    bindClick(OKBtn, [this] { OKBtnClick(OKBtn); });

    setTabOrder(OKBtn, Memo1);
    OKBtn->setFocus();
}

void TFormAbout::OKBtnClick(QObject*)
{
    accept();
}

void TFormAbout::Label2Click(QObject*)
{
    // The player hears of a page that did not open, at once or when the opener says so,
    // and where the page is: the address on one line, a word joiner after each slash.
    const auto notOpened = [] {
        QString address = HomePage;
        address.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
        TApplication::instance()->ShowException(tr("Verkkoselainta ei voitu käynnistää. Kotisivu on %1").arg(address));
    };
    if (!ShellExecute(this, QStringLiteral("open"), HomePage, [notOpened](bool opened) {
            if (!opened)
                notOpened();
        }))
        notOpened();
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != Label2
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease))
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Taking the press makes the release come here too. A click is a press and a release
    // over the label; the second press of a double click gives no click of its own.
    if (type == QEvent::MouseButtonPress)
        label2Pressed_ = true;
    else if (type == QEvent::MouseButtonRelease && std::exchange(label2Pressed_, false)
             && Label2->rect().contains(mouse->position().toPoint()))
        Label2Click(Label2);
    return true;
}

void TFormAbout::keyPressEvent(QKeyEvent* event)
{
    // The box has no cancel button, so Escape does not close it.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}
