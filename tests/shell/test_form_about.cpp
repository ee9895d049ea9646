// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_about.h"
#include "image_control.h"
#include "modality.h"
#include "support/test_main.h"
#include "support/test_platform.h"
#include "system_colors.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>
#include <QXmlStreamReader>

// Checks the about box: its fixed layout, its texts, the link to the home page and the ways to
// close it. Every test gets a new box on a new test platform, which records opened addresses and
// runs scripted steps while the box is modal. Those steps have to be queued before ShowModal is
// called, since it returns only once the box is closed. Tests that measure text inside the memo
// must show the box first, as the text has no layout before that.
class TestFormAbout : public QObject {
    Q_OBJECT

    std::optional<TestPlatform> platform;
    TFormAbout* about = nullptr;

    // Each paragraph of the memo gives one entry, so an index here is also the block number used
    // by xOf.
    QStringList memoLines() const { return about->Memo1->toPlainText().split('\n'); }

    // Where, in the memo, the character at index of line n starts.
    qreal xOf(int line, int index) const
    {
        // Looks at the first laid-out line only, which is the whole paragraph as long as nothing
        // wraps. The document must be laid out already, or there is no line to ask.
        const QTextBlock block = about->Memo1->document()->findBlockByNumber(line);
        return block.layout()->lineAt(0).cursorToX(index);
    }

private slots:
    void init()
    {
        platform.emplace();
        about = new TFormAbout;
    }
    void cleanup()
    {
        // The box goes first, while the platform it was created on still exists.
        delete about;
        platform.reset();
    }

    void theBoxIsAFixedDialog()
    {
        QCOMPARE(about->windowTitle(), QStringLiteral("Tietoja Sparvikista"));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(about->minimumSize(), QSize(314, 277));
        QCOMPARE(about->maximumSize(), QSize(314, 277));
        QCOMPARE(about->font().pixelSize(), 11);
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    void componentsStandWhereTheyWereDrawn_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QRect>("designed");
        // True for the labels, whose width follows the font, so that only their middle, top and
        // height can be held to the design.
        QTest::addColumn<bool>("sizedToText");
        QTest::newRow("Bevel1") << "Bevel1" << QRect(8, 8, 297, 229) << false;
        QTest::newRow("Image1") << "Image1" << QRect(112, 12, 85, 25) << false;
        QTest::newRow("Memo1") << "Memo1" << QRect(16, 40, 281, 131) << false;
        QTest::newRow("OKBtn") << "OKBtn" << QRect(232, 246, 73, 25) << false;
        // The labels fit their text and keep the middle of their place.
        QTest::newRow("Label1") << "Label1" << QRect(80, 186, 163, 13) << true;
        QTest::newRow("Label2") << "Label2" << QRect(72, 200, 187, 13) << true;
        QTest::newRow("Label3") << "Label3" << QRect(108, 214, 101, 13) << true;
    }
    void componentsStandWhereTheyWereDrawn()
    {
        QFETCH(QString, component);
        QFETCH(QRect, designed);
        QFETCH(bool, sizedToText);
        const QHash<QString, QWidget*> components{
            {"Bevel1", about->Bevel1}, {"Image1", about->Image1}, {"Memo1", about->Memo1},  {"OKBtn", about->OKBtn},
            {"Label1", about->Label1}, {"Label2", about->Label2}, {"Label3", about->Label3}};
        QWidget* widget = components.value(component);
        // Geometry is relative to the parent, so the designed places mean something only for
        // direct children of the box.
        QCOMPARE(widget->parentWidget(), about);
        if (!sizedToText) {
            QCOMPARE(widget->geometry(), designed);
            return;
        }
        const QRect actual = widget->geometry();
        QCOMPARE(actual.top(), designed.top());
        QCOMPARE(actual.height(), designed.height());
        QCOMPARE(actual.width(), widget->sizeHint().width());
        // Twice the left edge plus the width is twice the middle, which avoids halves. Label1 is
        // designed at 2 * 80 + 163 = 323; at a width of 160 the nearest it can get is 322 or 324,
        // so a difference of 1 is accepted.
        QVERIFY2(qAbs(2 * actual.left() + actual.width() - (2 * designed.left() + designed.width())) <= 1,
                 qPrintable(QString("%1 is off its middle").arg(component)));
        // A label that grows with a wider font must still stay inside the bevel.
        QVERIFY(about->Bevel1->geometry().contains(actual));
    }

    void theLabelsAndTheLink()
    {
        QCOMPARE(about->Label1->text(), QStringLiteral("Visit Sparvik's Homepage in URL"));
        // The text shown is the same constant that the click on it is expected to open.
        QCOMPARE(about->Label2->text(), TFormAbout::HomePage);
        QCOMPARE(about->Label3->text(), QStringLiteral("for the latest version !"));
        QCOMPARE(about->Label2->palette().color(QPalette::WindowText), Colors::clBlue);
        QCOMPARE(about->Label2->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about->Image1->Canvas().size(), QSize(85, 25));
        QCOMPARE(about->OKBtn->text(), QStringLiteral("OK"));
        QVERIFY(about->OKBtn->isDefault());
    }

    void theMemoHoldsTheVersionRightsAndCredits()
    {
        const QStringList lines = memoLines();
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("Sparvik v2.2 (32-bit),  released 24.1.2001"));
        QVERIFY(!lines[1].isEmpty() && !lines[4].isEmpty());
        QVERIFY2(lines[2].contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(lines[2]));
        QCOMPARE(lines[3], QString());
        QCOMPARE(lines[5], QString());
        // Two headings, each between triple asterisks and parted by at least one space. The three
        // lines after it must likewise have two columns, parted by at least two spaces.
        const QRegularExpression headings(R"(^\*\*\* \S.* \*\*\* +\*\*\* \S.* \*\*\* *$)");
        QVERIFY2(headings.match(lines[6]).hasMatch(), qPrintable(lines[6]));
        for (int n = 7; n < 10; ++n)
            QVERIFY2(QRegularExpression(R"(^\S.*\S {2,}\S.*\S *$)").match(lines[n]).hasMatch(), qPrintable(lines[n]));

        QVERIFY(about->Memo1->isReadOnly());
        QCOMPARE(about->Memo1->frameShape(), QFrame::NoFrame);
        // With no frame and the button face as its background, the memo blends into the dialog
        // instead of looking like an edit field.
        QCOMPARE(about->Memo1->palette().color(QPalette::Base), Colors::clBtnFace());
        // The alignment can carry vertical flags as well, so only its horizontal part is compared.
        for (QTextBlock b = about->Memo1->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void everyMemoLineFitsOnOneLine()
    {
        about->show(); // lays the memo out
        // A wider font or a longer text would wrap a paragraph, which shows as a line count above
        // 1. The column test relies on this too.
        for (QTextBlock b = about->Memo1->document()->begin(); b.isValid(); b = b.next())
            QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
    }

    void theCreditColumnsReadAligned()
    {
        about->show(); // lays the memo out
        const QString heading = memoLines()[6];
        // Searching from 4 skips the opening asterisks and finds those closing the left heading; 3
        // further on, the next ones open the right heading. In "*** A ***  *** B ***" these are 6,
        // then 11 when searched from 9.
        const int rightHeading = heading.indexOf("***", heading.indexOf("***", 4) + 3);
        for (int n = 7; n < 10; ++n) {
            const QString line = memoLines()[n];
            // The right column starts at the first non-space after the first double space: in "Ann
            // Bo" the gap is at 3 and the column at 5. Single spaces within a name do not end the
            // left column.
            const int right = line.indexOf(QRegularExpression(R"(\S)"), line.indexOf("  "));
            // Columns are padded with whole spaces in centred lines, so their edges can come close
            // but seldom meet exactly; 2.5 pixels are allowed.
            QVERIFY2(qAbs(xOf(n, 0) - xOf(6, 0)) <= 2.5, qPrintable(line));
            QVERIFY2(qAbs(xOf(n, right) - xOf(6, rightHeading)) <= 2.5, qPrintable(line));
        }
    }

    // The desktop's software centre shows the same home as the box, and a bug tracker there.
    void theMetainfoNamesTheHomePageOfTheBox()
    {
        QFile file(QStringLiteral(SPARVIK_SOURCE_DIR "/packaging/example.sparvik.Sparvik.metainfo.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QString, QString> urls;
        for (QXmlStreamReader xml(&file); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("url"))
                continue;
            // Taken before readElementText, which moves the reader on to the end tag, where these
            // attributes are no longer at hand.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            urls.insert(type, xml.readElementText());
        }
        QCOMPARE(urls.value(QStringLiteral("homepage")), TFormAbout::HomePage);
        // The tracker's address has to begin with the home page's, so changing one without the
        // other fails here.
        QVERIFY(urls.value(QStringLiteral("bugtracker")).startsWith(TFormAbout::HomePage));
    }

    void theLinkOpensTheHomePageAndTheBoxStaysOpen()
    {
        // Queued now and run while ShowModal below has the box open.
        platform->modals.then([&](QWidget*) {
            QTest::mouseClick(about->Label2, Qt::LeftButton);
            QCOMPARE(platform->opened, QList<QUrl>{QUrl(TFormAbout::HomePage)});
            QVERIFY(about->isVisible());

            // A double click opens it once more, not twice; a press that leaves the
            // label before its release opens nothing.
            QTest::mouseClick(about->Label2, Qt::LeftButton);
            // Together with the click before it this makes the event sequence of a double click:
            // press, release, double click, release. The last two must not open the page again.
            QTest::mouseDClick(about->Label2, Qt::LeftButton);
            QTest::mouseRelease(about->Label2, Qt::LeftButton);
            QTest::mousePress(about->Label2, Qt::LeftButton);
            // The point is outside the label, so the release does not complete a click.
            QTest::mouseRelease(about->Label2, Qt::LeftButton, {}, QPoint(-5, -5));
            QTest::mouseClick(about->Label1, Qt::LeftButton);
            // One for the single click and one for the double click. The abandoned press and the
            // click on Label1, which is no link, add nothing.
            QCOMPARE(platform->opened.size(), 2);
            QVERIFY(about->isVisible());

            // Return goes to whatever has the focus after all the clicks on the labels, and it
            // must still close the box.
            QTest::keyClick(about->focusWidget(), Qt::Key_Return);
            QVERIFY(!about->isVisible());
        });
        ShowModal(about);
        // Shows that the queued step was really run; otherwise its checks could be skipped without
        // a failure.
        QVERIFY(platform->modals.done());
    }

    void okEnterAndTheCloseBoxCloseItButEscapeDoesNot_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("keypad Enter") << "keypad" << true;
        QTest::newRow("close box") << "close" << true;
        QTest::newRow("Escape") << "escape" << false;
    }
    void okEnterAndTheCloseBoxCloseItButEscapeDoesNot()
    {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        platform->modals.then([&](QWidget*) {
            // Return and keypad Enter are sent to the focused widget, so the OK button has to hold
            // the focus from the start.
            QCOMPARE(about->focusWidget(), about->OKBtn);
            if (action == "ok")
                QTest::mouseClick(about->OKBtn, Qt::LeftButton);
            else if (action == "enter")
                QTest::keyClick(about->focusWidget(), Qt::Key_Return);
            else if (action == "keypad")
                QTest::keyClick(about->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            else if (action == "close")
                about->close();
            else
                QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
            // Escape is the one action after which the box must still be visible.
            QCOMPARE(about->isVisible(), !closes);
        });
        ShowModal(about);
        QVERIFY(platform->modals.done());
    }

    void theFirstShowingIsCentredOnTheScreenLaterOnesStayPut()
    {
        // Two showings follow, and each needs its own scripted closing, or ShowModal would not
        // return.
        platform->modals.thenClose().thenClose();
        // Puts the box in a corner, so it can be found in the centre only if the first showing
        // moved it there.
        about->move(0, 0);
        ShowModal(about);
        // Within the frame that the window system adds once the window shows.
        const QPoint offCentre = about->frameGeometry().center() - about->screen()->geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        // Moved after the first showing, the box must come up at this very place the second time
        // and not be centred again.
        about->move(300, 40);
        ShowModal(about);
        QCOMPARE(about->pos(), QPoint(300, 40));
    }
};

SPARVIK_TEST_MAIN(TestFormAbout)
#include "test_form_about.moc"
