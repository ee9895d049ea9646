// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "help_viewer.h"
#include "lcd_label.h"
#include "support/file_modes.h"
#include "support/modal_script.h"
#include "support/test_main.h"
#include "system_colors.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <functional>
#include <memory>
#include <sys/stat.h>

class TestHelpViewer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString helpFile;

    static THelpViewer* viewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<THelpViewer*>(w))
                return v;
        return nullptr;
    }
    static QTextBrowser* browser() { return viewer()->findChild<QTextBrowser*>(); }
    static int scroll() { return browser()->verticalScrollBar()->value(); }
    static qint64 residentBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        return 0;
    }
    static QPushButton* button(const QString& text)
    {
        for (auto* b : viewer()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // A game window of the main window's size, with a menu bar and a score display.
    static std::unique_ptr<QMainWindow> game()
    {
        auto window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&Ohje"));
        window->setCentralWidget(new QWidget);
        auto* score = new TLCDLabel(window->centralWidget());
        score->move(313, 16);
        window->setFixedSize(603, 266);
        window->show();
        return window;
    }
    // What the player keeps in sight of the game: its title bar, menu bar and score display.
    static QRect keptInSight(const QMainWindow& game)
    {
        const auto* score = game.findChild<TLCDLabel*>();
        const QRect frame = game.frameGeometry();
        return QRect(frame.topLeft(), QPoint(frame.right(), score->mapToGlobal(QPoint(0, score->height())).y() - 1));
    }
    static QString describe(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void initTestCase()
    {
        // These 200 paragraphs go in twice, since arg() fills both %1 places. Those before the
        // second heading push it far below the contents, and those after it leave room to scroll
        // it up, so a jump there must give a scroll value above 0.
        QString body;
        for (int i = 0; i < 200; ++i)
            body += QStringLiteral("<p>Rivi %1</p>\n").arg(i);
        QFile file(dir.filePath("Ohje.hlp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Testiohje – Sisällys</title></head>"
                                  "<body><h1>Sisällys</h1><p><a href=\"#nappaimet\">Näppäimet</a></p>%1"
                                  "<h2 id=\"nappaimet\">Näppäimet</h2>%1</body></html>")
                       .arg(body)
                       .toUtf8());
        helpFile = file.fileName();
    }
    void init() { TApplication::instance()->SetHelpFile(helpFile); }
    void cleanup()
    {
        // A row that ended in a refusal may have no viewer to hide. One left open could fail the
        // next refusal, which requires that none is visible.
        if (viewer())
            viewer()->hide();
    }

    // An empty topic stands for the contents. The window takes its title from the file's title
    // element, while the first block of text is the h1.
    void opensTheFileAtItsContentsBesideTheGame()
    {
        ModalScript modals;
        TApplication::instance()->HelpJump("");
        QVERIFY(modals.seen().isEmpty()); // not modal: the call returns with the viewer open
        QVERIFY(viewer() && viewer()->isVisible());
        QCOMPARE(viewer()->windowTitle(), QStringLiteral("Testiohje – Sisällys"));
        QCOMPARE(browser()->document()->firstBlock().text(), QStringLiteral("Sisällys"));
        QCOMPARE(scroll(), 0);
    }

    // Each jump to the topic leaves the top first, so the 0 that follows is the work of Back,
    // Contents or the empty topic and not of a page that never moved.
    void jumpsToATopicAndBackToTheContents()
    {
        TApplication::instance()->HelpJump("nappaimet");
        QVERIFY(scroll() > 0);
        // Back is enabled although the request went straight to the topic: the contents come
        // before it in the history.
        QVERIFY(button("&Takaisin")->isEnabled());
        QTest::mouseClick(button("&Takaisin"), Qt::LeftButton);
        QCOMPARE(scroll(), 0);

        TApplication::instance()->HelpJump("nappaimet");
        QTest::mouseClick(button("&Sisällys"), Qt::LeftButton);
        QCOMPARE(scroll(), 0);

        // A later request opens at the contents again.
        TApplication::instance()->HelpJump("nappaimet");
        TApplication::instance()->HelpJump("");
        QCOMPARE(scroll(), 0);
    }

    void aHelpFileThatCannotBeOpenedIsReportedAndTheGameGoesOn_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The %1 takes the full path when the test runs. A folder by the name of a help file gets
        // the same message as a missing file; only a file that exists but denies reading gets the
        // other one.
        QTest::newRow("missing") << "Puuttuu.hlp" << "Ohjetiedostoa %1 ei löydy.";
        QTest::newRow("folder") << "Kansio.hlp" << "Ohjetiedostoa %1 ei löydy.";
        QTest::newRow("unreadable") << "Lukittu.hlp" << "Ohjetiedostoa %1 ei voi lukea.";
        // clang-format on
    }
    void aHelpFileThatCannotBeOpenedIsReportedAndTheGameGoesOn()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = dir.filePath(name);
        // The "missing" row makes nothing. The other two make what they need under the name from
        // the table, so a name changed there must be changed here too.
        if (name == "Kansio.hlp")
            QDir(dir.path()).mkdir(name);
        if (name == "Lukittu.hlp") {
            // Permissions do not stop a user such as root. The copy would then open and no message
            // would come, so the row is skipped.
            if (readsEveryFile())
                QSKIP("this user reads every file");
            QFile::copy(helpFile, path);
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }

        ModalScript modals;
        // Queued before the request, because a modal dialog holds HelpJump until something closes
        // it.
        modals.thenClose();
        TApplication::instance()->SetHelpFile(path);
        TApplication::instance()->HelpJump("");
        // Comparing the whole list also proves that the failure is reported once and not twice.
        QCOMPARE(modals.seen(), QStringList{"Ohje: " + message.arg(path)});
        QVERIFY(!viewer() || !viewer()->isVisible());

        // A refusal must leave nothing behind: the good file opens straight afterwards.
        TApplication::instance()->SetHelpFile(helpFile);
        TApplication::instance()->HelpJump("");
        QVERIFY(viewer()->isVisible());
    }

    // What would take the viewer minutes to lay out, or overflow its stack, is reported
    // instead; nesting up to the limits, and paragraphs that the next one closes, still show.
    void aHelpFileTooLargeOrNestedTooDeepIsReported_data()
    {
        // clang-format off
        const auto repeat = [](const QByteArray& part, int times) { return part.repeated(times); };
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<bool>("shown");
        // 100 000 times 5 bytes is 500 000, well under 1 MiB, so it is the depth that refuses this
        // row and not the size.
        QTest::newRow("100 000 nested divs") << repeat("<div>", 100000) << false;
        QTest::newRow("40 unclosed nested tables") << repeat("<table><tr><td>x", 40) << false;
        QTest::newRow("9 nested tables") << repeat("<table><tr><td>", 9) + "x" + repeat("</td></tr></table>", 9) << false;
        // in html and body: 65 deep
        QTest::newRow("63 nested spans") << repeat("<span>", 63) + "x" + repeat("</span>", 63) << false;
        // The text alone is 1 048 576 bytes; the tags around it take the file just over the limit.
        // It nests only three deep, so nothing but its size can refuse it.
        QTest::newRow("over 1 MiB") << "<p>" + QByteArray(1024 * 1024, 'x') + "</p>" << false;
        QTest::newRow("8 nested tables") << repeat("<table><tr><td>", 8) + "x" + repeat("</td></tr></table>", 8) << true;
        // With html and body this is 64 deep and shows, while 63 spans make 65 and are refused.
        // The two rows pin the limit from both sides, as the rows of 8 and 9 tables do for tables.
        QTest::newRow("62 nested spans") << repeat("<span>", 62) + "x" + repeat("</span>", 62) << true;
        // Closed by the next of their kind, however many.
        QTest::newRow("1500 unclosed items") << "<ul>" + repeat("<li>x<br>", 1500) + "</ul><img src=\"x.png\"/>" << true;
        // A new paragraph closes the one before, so the depth stays at three: html, body and one
        // p. A count that took each unclosed tag as a level would refuse this file.
        QTest::newRow("2000 unclosed paragraphs") << repeat("<p>x", 2000) << true;
        QTest::newRow("1000 unclosed rows and cells") << "<table>" + repeat("<tr><td>x<td>y", 1000) + "</table>" << true;
        // An item in a paragraph nests: each level deeper (seconds under a style sheet).
        QTest::newRow("1000 items in unclosed paragraphs") << "<ul>" + repeat("<li><p>x<br>", 1000) + "</ul>" << false;
        // clang-format on
    }
    void aHelpFileTooLargeOrNestedTooDeepIsReported()
    {
        QFETCH(QByteArray, html);
        QFETCH(bool, shown);
        QFile file(dir.filePath("Vaurio.hlp"));
        // All rows share one file name, so what the row before wrote must be cut away.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html><body>" + html + "</body></html>");
        // Closed before the request, or part of the text could still sit in the buffer when the
        // viewer reads the file.
        file.close();

        ModalScript modals;
        // Queued for the rows that should show as well: an unexpected refusal is then closed and
        // fails the check of seen() below.
        modals.thenClose();
        TApplication::instance()->SetHelpFile(file.fileName());
        TApplication::instance()->HelpJump("");
        if (shown) {
            QVERIFY(modals.seen().isEmpty());
            QVERIFY(viewer()->isVisible());
            // Every row that is to show carries an x in its text, so a viewer that opens empty
            // fails here. A new row needs one too.
            QVERIFY(browser()->toPlainText().contains('x'));
        } else {
            // The message is the same whichever limit the file broke, so a row cannot tell which
            // one refused it.
            QCOMPARE(modals.seen(),
                     QStringList{"Ohje: Ohjetiedostoa " + file.fileName() + " ei voi näyttää: se on vaurioitunut."});
            QVERIFY(!viewer() || !viewer()->isVisible());
        }
    }

    // Every spelling that Qt's reader takes for an element counts, and so does the work
    // that tables nested in tables give the layout: each file is refused or shown, and none
    // takes the viewer minutes.
    void aHelpFileNestedByAnySpellingIsRefusedOrShown_data()
    {
        // clang-format off
        const auto tree = [](auto&& self, int depth) -> QByteArray {
            // Each table holds two smaller trees, so depth d gives 2^d - 1 tables: 7 at depth 3,
            // 255 at depth 8. The lambda is handed to itself as self because it cannot name itself
            // in its own body.
            return depth == 0 ? QByteArray("x")
                              : "<table><tr><td>" + self(self, depth - 1) + "<td>" + self(self, depth - 1) + "</table>";
        };
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<bool>("shown");
        QTest::newRow("spaced divs") << QByteArray("< div>").repeated(3000) << false;
        QTest::newRow("upper-case divs") << QByteArray("<DIV\n>").repeated(3000) << false;
        QTest::newRow("quoted names") << QByteArray("<\"div\">").repeated(3000) << false;
        QTest::newRow("names with entities") << QByteArray("<d&#105;v>").repeated(3000) << false;
        // Plain paragraphs close one another and show, 2000 of them; with the quote in the name
        // they are refused.
        QTest::newRow("paragraphs with a quote in the name") << QByteArray("<p\"x\">").repeated(3000) << false;
        // The "/>" stands inside a quoted value and does not end the element, so these divs nest
        // as well.
        QTest::newRow("a slash in an attribute") << QByteArray("<div title=\"/>\">").repeated(3000) << false;
        QTest::newRow("spaced tables") << QByteArray("< table ><tr><td>").repeated(12) + "x" << false;
        QTest::newRow("quoted tables") << QByteArray("<\"table\"><tr><td>").repeated(12) + "x" << false;
        // One cell to a table, 8 levels are shown. Here the depth is the same but there are 255
        // tables, so the limit must weigh their number along with their depth.
        QTest::newRow("tables 8 deep, two cells each") << tree(tree, 8) << false;
        // A br holds nothing, so the depth stays put and the file is only 20 000 bytes: the count
        // of tags alone must refuse it. The 1000 rows of two cells above have 3000 row and cell
        // tags and still show.
        QTest::newRow("more tags than a help has") << QByteArray("<br>").repeated(5000) << false;
        QTest::newRow("more style rules than a help has") << "<style>" + QByteArray("p { color: red; }").repeated(100) + "</style>x" << false;
        // What the reader does not take for a closing tag closes nothing here either.
        QTest::newRow("a closing tag in a comment") << QByteArray("<div><!-- </div> -->").repeated(100) << false;
        // If the quoted text closed the div, the depth would stay at three. It does not, so 100
        // divs stand 102 deep with html and body.
        QTest::newRow("a closing tag in a quoted value") << QByteArray("<div title=\"</div>\">").repeated(100) << false;
        QTest::newRow("a single-quoted name with an entity") << QByteArray("<'d&#105;v'>").repeated(100) << false;
        // The entities spell the braces, so 40 rules stand here without one brace to count. 20
        // rules are shown in the last row.
        QTest::newRow("style rules spelt with entities") << "<style>" + QByteArray("*&#123;color:red&#125; ").repeated(40) + "</style>x" << false;
        // There is a single rule here, but it has 41 selectors, 40 of them in two parts: counting
        // braces would find one.
        QTest::newRow("more selectors than a help has") << "<style>" + QByteArray("* *, ").repeated(40) + "p { color: red; }</style>x" << false;
        // And every spelling of a closing tag that the reader takes closes.
        QTest::newRow("closing tags with entities") << QByteArray("<div>x</d&#105;v>").repeated(100) << true;
        // In this row and its two neighbours each div closes before the next opens. Were the
        // closing tag missed, they would stand 102 deep and be refused.
        QTest::newRow("quoted closing tags") << QByteArray("<div>x</\"DIV\">").repeated(100) << true;
        QTest::newRow("closing tags with a tail") << QByteArray("<div>x</div foo=\">\">").repeated(100) << true;
        QTest::newRow("tables 3 deep, two cells each") << tree(tree, 3) << true;
        // 60 spans with html and body are 62 deep, and 20 rules are few enough: a file near the
        // limits with a style sheet still shows.
        QTest::newRow("a style sheet over 60 spans") << "<style>" + QByteArray("* { color: red; }").repeated(20) + "</style>" + QByteArray("<span>").repeated(60) + "x" << true;
        // clang-format on
    }
    // QFETCH reads the row of the test that is running, so the other body serves here as long as
    // both tables name their columns html and shown.
    void aHelpFileNestedByAnySpellingIsRefusedOrShown() { aHelpFileTooLargeOrNestedTooDeepIsReported(); }

    void escapeCtrlWAndItsCloseButtonCloseTheViewer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Ctrl+W") << "Ctrl+W";
        QTest::newRow("close button") << "S&ulje";
    }
    void escapeCtrlWAndItsCloseButtonCloseTheViewer()
    {
        QFETCH(QString, how);
        TApplication::instance()->HelpJump("");
        QVERIFY(viewer()->isVisible());
        browser()->setFocus();
        if (how == "Escape")
            QTest::keyClick(browser(), Qt::Key_Escape);
        else if (how == "Ctrl+W")
            QTest::keyClick(browser(), Qt::Key_W, Qt::ControlModifier);
        else
            QTest::mouseClick(button(how), Qt::LeftButton);
        QVERIFY(!viewer()->isVisible());
    }

    // Each opening stands beside the game where the game is now, on the screen; where no
    // side has room, over the game's board but clear of what the player keeps in sight.
    void theViewerOpensBesideTheGameWhereItIsNow()
    {
        const std::unique_ptr<QMainWindow> owner = game();
        THelpViewer help(owner.get());
        const QRect screen = owner->screen()->availableGeometry();
        const QSize size = owner->frameGeometry().size();
        const QPoint corners[] = {screen.topLeft(), QPoint(screen.right() + 1 - size.width(), screen.top()),
                                  QPoint(screen.left(), screen.bottom() + 1 - size.height()),
                                  screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())};
        for (const QPoint& corner : corners) {
            owner->move(corner);
            help.showHelp(helpFile, QString());
            const QRect frame = help.frameGeometry();
            QVERIFY2(screen.contains(frame), qPrintable(describe(frame)));
            QVERIFY2(!frame.intersects(owner->frameGeometry()), qPrintable(describe(frame)));
            help.close();
        }
        owner->move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
        help.showHelp(helpFile, QString());
        const QRect frame = help.frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(describe(frame)));
        QVERIFY2(!frame.intersects(keptInSight(*owner)), qPrintable(describe(frame)));
        // Open, it stays where the player has it.
        owner->move(screen.topLeft());
        help.showHelp(helpFile, QString());
        QCOMPARE(help.frameGeometry(), frame);
    }

    // The size the player gave the viewer comes back at every opening, shrunk only where the
    // screen or what the player keeps in sight of the game leaves it no room.
    void theViewerKeepsThePlayersSize()
    {
        const std::unique_ptr<QMainWindow> owner = game();
        THelpViewer help(owner.get());
        const QRect screen = owner->screen()->availableGeometry();
        const QSize game = owner->frameGeometry().size();
        const QPoint centre = screen.center() - QPoint(game.width() / 2, game.height() / 2);
        const auto reopen = [&](QPoint gameAt) {
            help.close();
            owner->move(gameAt);
            help.showHelp(helpFile, QString());
        };
        owner->move(screen.topLeft());
        help.showHelp(helpFile, QString());
        help.resize(500, 300);
        reopen(centre);
        QCOMPARE(help.size(), QSize(500, 300));
        // Larger than the screen: as large as the room below the game's score display.
        help.resize(screen.size() * 2);
        reopen(screen.topLeft());
        QCOMPARE(help.frameGeometry(),
                 QRect(QPoint(screen.left(), keptInSight(*owner).bottom() + 1), screen.bottomRight()));
        // Shrunk over the game in the middle of the screen, whole again beside it in a corner.
        help.resize(640, 600);
        reopen(centre);
        QVERIFY2(help.height() < 600 && !help.frameGeometry().intersects(keptInSight(*owner)),
                 qPrintable(describe(help.frameGeometry())));
        reopen(screen.topLeft());
        QCOMPARE(help.size(), QSize(640, 600));
    }

    // The viewer shows the text it checked: a file changed on disk afterwards is not read
    // by Contents, Back, Forward or a new theme; the next help request checks it anew.
    void aHelpFileChangedAfterTheCheckIsNotShown()
    {
        QFile file(dir.filePath("Muuttuva.hlp"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html><body><p>Tarkistettu</p><h2 id=\"alas\">Alas</h2></body></html>");
        file.close();
        TApplication::instance()->SetHelpFile(file.fileName());
        // Opening at a topic gives Back, and then Forward, somewhere to go.
        TApplication::instance()->HelpJump("alas");

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 20 nested tables are over the limit of 8, and the text differs: reading the file
        // unchecked would show "Vaihdettu", and checking it must refuse it.
        file.write(QByteArray("<table><tr><td>").repeated(20) + "Vaihdettu");
        file.close();
        QTest::mouseClick(button("&Takaisin"), Qt::LeftButton);
        QTest::mouseClick(button("&Eteenpäin"), Qt::LeftButton);
        QTest::mouseClick(button("&Sisällys"), Qt::LeftButton);
        QPalette palette = viewer()->palette();
        // A changed palette stands in for a new theme, which makes the viewer colour its page
        // again.
        palette.setColor(QPalette::Base, Qt::darkGray);
        viewer()->setPalette(palette);
        QVERIFY(browser()->toPlainText().contains("Tarkistettu"));

        ModalScript modals;
        modals.thenClose();
        TApplication::instance()->HelpJump("");
        QCOMPARE(modals.seen().size(), 1);
        // The refused request leaves the page that was checked before in place.
        QVERIFY(browser()->toPlainText().contains("Tarkistettu"));
    }

    // Whatever the page asks for besides its text (pictures, style sheets) is never read: a
    // FIFO would freeze the game, a device or a huge file fill its memory.
    void thePageReadsNothingButItsCheckedText()
    {
        QVERIFY(mkfifo(qPrintable(dir.filePath("kuva.png")), 0600) == 0);
        QFile huge(dir.filePath("iso.png"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{1} << 30)); // sparse
        huge.close();
        QFile file(dir.filePath("Kuvat.hlp"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<html><head><link rel=\"stylesheet\" href=\"kuva.png\">"
                   "<style>@import url(\"/dev/zero\");</style></head><body><p>Kuvat</p>"
                   "<p><img src=\"kuva.png\"><img src=\"/dev/zero\"><img src=\"file:///dev/urandom\">"
                   "<img src=\"puuttuu.png\"><img src=\"iso.png\" width=\"20\" height=\"20\"></p>"
                   "<table style=\"background-image: url(iso.png)\"><tr><td>Solu</td></tr></table></body></html>");
        file.close();
        TApplication::instance()->SetHelpFile(file.fileName());
        const qint64 before = residentBytes();
        TApplication::instance()->HelpJump("");
        QVERIFY(viewer()->isVisible());
        QVERIFY(browser()->toPlainText().contains("Kuvat"));
        browser()->viewport()->grab(); // lays the page out and paints its pictures
        QCOMPARE_LT(residentBytes() - before, qint64{32} << 20);
    }

    void theShippedHelpReadsInLightAndDarkThemes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("help");
        QTest::addColumn<QPalette>("palette");
        // A dark theme as desktops ship it: light text on dark grounds, a bright link colour.
        QPalette dark;
        for (auto [role, colour] : {std::pair{QPalette::Window, QColor(0x2a, 0x2e, 0x32)},
                                    {QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc)},
                                    {QPalette::Base, QColor(0x1b, 0x1e, 0x20)},
                                    {QPalette::AlternateBase, QColor(0x23, 0x26, 0x29)},
                                    {QPalette::Text, QColor(0xfc, 0xfc, 0xfc)},
                                    {QPalette::Button, QColor(0x31, 0x36, 0x3b)},
                                    {QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc)},
                                    {QPalette::Link, QColor(0x1d, 0x99, 0xf3)}})
            dark.setColor(role, colour);
        const QDir resources(QStringLiteral(SPARVIK_SOURCE_DIR "/resources"));
        // Taken from the source tree by pattern, so a help file added there under such a name gets
        // its light and dark rows by itself.
        for (const QString& help : resources.entryList({QStringLiteral("Sparvik*.hlp")}, QDir::Files)) {
            QTest::addRow("%s, light", qPrintable(help)) << resources.filePath(help) << QApplication::palette();
            QTest::addRow("%s, dark", qPrintable(help)) << resources.filePath(help) << dark;
        }
        // clang-format on
    }

    // In every shipped help, headings, table headers, links and body text stand out from
    // their ground as body text must, in the pixels the viewer paints.
    void theShippedHelpReadsInLightAndDarkThemes()
    {
        QFETCH(QString, help);
        QFETCH(QPalette, palette);
        TApplication::instance()->SetHelpFile(help);
        TApplication::instance()->HelpJump("");
        // Set once the page is open, so the colours must follow a change of theme and not just the
        // theme at opening.
        viewer()->setPalette(palette);
        viewer()->resize(700, 3000); // the first table in sight
        QTextDocument* document = browser()->document();
        // Lays the text out at the width that is painted, so that the block positions asked for
        // below match the grabbed picture.
        document->setTextWidth(browser()->viewport()->width());
        const QImage page = browser()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // Takes the commonest colour around the first line as the ground and looks for the pixel
        // that contrasts most with it. Smoothed letter edges lie between the two colours, so the
        // strongest pixel stands for the text. A failed QVERIFY2 leaves only this lambda: the test
        // is marked failed, but the calls after it still run.
        const auto reads = [&](const QTextBlock& block, const char* what) {
            QVERIFY2(block.isValid(), what);
            // The first line's own text, without a list's bullet before it.
            const QRectF line = block.layout()->lineAt(0).naturalTextRect();
            const QPointF at = document->documentLayout()->blockBoundingRect(block).topLeft();
            const QRect area = line.translated(at).toAlignedRect() & page.rect();
            // The area is clipped to the page, so a line below it comes out empty and one cut off
            // touches the last row. On a page 2900 pixels high the line must end at row 2898 or
            // above.
            QVERIFY2(!area.isEmpty() && area.bottom() < page.height() - 1, what);
            QHash<QRgb, int> count;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ++count[page.pixel(x, y)];
            const QRgb ground = std::max_element(count.keyValueBegin(), count.keyValueEnd(), [](auto a, auto b) {
                                    return a.second < b.second;
                                })->first;
            // 1 is the ratio of a colour to itself, so a line painted in the colour of its ground
            // stays at 1 and fails.
            qreal best = 1;
            for (auto it = count.keyBegin(); it != count.keyEnd(); ++it)
                best = std::max(best, Colors::contrastRatio(QColor(ground), QColor(*it)));
            // 4.5 is the WCAG AA minimum for body text. Headings are held to it too, although
            // large text may have less.
            QVERIFY2(
                best >= 4.5,
                qPrintable(QStringLiteral("%1: contrast %2 on %3").arg(what).arg(best).arg(QColor(ground).name())));
        };
        // Gives the first block with text that fits. Empty blocks have no ink to measure and are
        // passed over; when none fits, the invalid block makes reads() fail under the name of what
        // was sought.
        const auto find = [&](const std::function<bool(const QTextBlock&)>& wanted) {
            for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
                if (!b.text().isEmpty() && wanted(b))
                    return b;
            return QTextBlock();
        };
        const auto inTable = [](const QTextBlock& b) { return QTextCursor(b).currentTable() != nullptr; };
        reads(find([](const QTextBlock& b) { return b.blockFormat().headingLevel() == 1; }), "h1");
        reads(find([](const QTextBlock& b) { return b.blockFormat().headingLevel() == 2; }), "h2");
        reads(find([&](const QTextBlock& b) { return b.blockFormat().headingLevel() == 0 && !inTable(b); }), "body");
        reads(find([&](const QTextBlock& b) { return inTable(b); }), "table header");
        // Looks only at the first fragment of a block, so a help file needs a paragraph, item or
        // cell that begins with a link.
        reads(find([](const QTextBlock& b) { return !b.begin().fragment().charFormat().anchorHref().isEmpty(); }),
              "link");
    }
};

SPARVIK_TEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
