// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "form_about.h"
#include "form_bounds.h"
#include "form_sparvik.h"
#include "forms.h"
#include "help_viewer.h"
#include "image_control.h"
#include "support/fake_opener.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextLayout>
#include <QUrl>

class TestAboutAndHelp : public QObject {
    Q_OBJECT

    // The address as the error box gives it: a word joiner after each slash, so that no
    // line ends inside it.
    static QString unbroken(QString address) { return address.replace(QLatin1Char('/'), QStringLiteral("/\u2060")); }

    // From the lines of a word-wrapped label's text as it lays them out, those that hold a
    // part of the word beginning with `start`, as far as the next space.
    static QStringList linesHolding(const QLabel* label, const QString& start)
    {
        const QString text = label->text();
        const qsizetype from = text.indexOf(start);
        const qsizetype space = text.indexOf(QLatin1Char(' '), from);
        const qsizetype to = space < 0 ? text.size() : space;
        QTextLayout layout(text, label->font());
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            const qsizetype first = std::max<qsizetype>(line.textStart(), from);
            const qsizetype last = std::min<qsizetype>(line.textStart() + line.textLength(), to);
            if (first < last)
                lines << text.mid(first, last - first);
        }
        layout.endLayout();
        return lines;
    }

    static THelpViewer* helpViewer()
    {
        // A viewer that exists but has been closed does not count as open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* viewer = dynamic_cast<THelpViewer*>(w); viewer && viewer->isVisible())
                return viewer;
        return nullptr;
    }

private slots:
    void theBoxIsCentredFirstThenPlacedByTheMainWindow()
    {
        ProgramRun run;
        run.passSplash();
        QList<QPoint> places;
        auto record = [&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(FormAbout));
            places << QPoint(formLeft(w), formTop(w));
        };
        // One step for each of the two openings, in order.
        run.modals.then(record).then(record);
        FormSparvik->MenuAbout->trigger();
        setFormLeft(FormSparvik, 120);
        setFormTop(FormSparvik, 70);
        FormSparvik->MenuAbout->trigger();
        QVERIFY(run.modals.done());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = FormAbout->frameGeometry().size();
        // The first place is centred on the whole screen, in whole pixels: a box 301 wide on a
        // screen 1024 wide starts at 361.
        QCOMPARE(places.at(0), QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
        // The main window was moved to 120, 70, so the box stands 200 to the right of it and 20
        // below.
        QCOMPARE(places.at(1), QPoint(320, 90));
    }

    void theAddressOpensInTheBrowserAndTheBoxStaysUntilEnter()
    {
        ProgramRun run;
        run.passSplash();
        bool openAfterClick = false;
        bool closedByEnter = false;
        // The flags are checked after the run because a failing QVERIFY in here would leave only
        // the lambda, not the test.
        run.modals.then([&](QWidget* w) {
            ProgramRun::click(FormAbout->Label2);
            openAfterClick = w->isVisible();
            ProgramRun::key(Qt::Key_Return);
            closedByEnter = !w->isVisible();
        });
        ProgramRun::click(FormSparvik->ImageLogo);
        QVERIFY(run.modals.done());
        QCOMPARE(run.opened, QList<QUrl>{QUrl(TFormAbout::HomePage)});
        QCOMPARE(FormAbout->Label2->text(), TFormAbout::HomePage);
        QVERIFY(openAfterClick);
        QVERIFY(closedByEnter);
    }

    void aBrowserThatDoesNotStartIsReportedAndTheBoxStays()
    {
        ProgramRun run;
        run.passSplash();
        run.browserStarts = false;
        bool open = false;
        run.modals.then([&](QWidget* w) {
            ProgramRun::click(FormAbout->Label2);
            open = w->isVisible();
            ProgramRun::key(Qt::Key_Return);
        });
        run.modals.thenClose();
        ProgramRun::click(FormSparvik->ImageLogo);
        QCOMPARE(run.opened, QList<QUrl>{QUrl(TFormAbout::HomePage)});
        QVERIFY(open);
        QVERIFY(run.modals.seen().contains("Sparvik: Verkkoselainta ei voitu käynnistää. Kotisivu on "
                                           + unbroken(TFormAbout::HomePage)));
    }

    // The opener's answer, which comes later: a page that did not open gets the error box,
    // the address on one line; one that opened, none.
    void aPageThatDidNotOpenIsReported_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("no method available") << 3 << true;
        QTest::newRow("opened") << 0 << false;
    }
    void aPageThatDidNotOpenIsReported()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, reported);
        ProgramRun run;
        run.passSplash();
        const FakeOpener opener(exitCode);
        QStringList addressLines;
        run.modals.then([&](QWidget* about) {
            ProgramRun::click(FormAbout->Label2);
            QVERIFY(opener.waitUntilSeenToEnd());
            QVERIFY(about->isVisible());
            ProgramRun::key(Qt::Key_Return);
        });
        if (reported)
            run.modals.then([&](QWidget* box) {
                addressLines = linesHolding(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")), "https");
                ProgramRun::key(Qt::Key_Return);
            });
        ProgramRun::click(FormSparvik->ImageLogo);
        QVERIFY(run.modals.done());
        QCOMPARE(opener.address(), TFormAbout::HomePage);
        const QStringList expected{QStringLiteral("Tietoja Sparvikista: "),
                                   "Sparvik: Verkkoselainta ei voitu käynnistää. Kotisivu on "
                                       + unbroken(TFormAbout::HomePage)};
        QCOMPARE(run.modals.seen(), reported ? expected : expected.mid(0, 1));
        if (reported)
            QCOMPARE(addressLines, QStringList{unbroken(TFormAbout::HomePage)});
    }

    void duringAGameTheHelpMenuDoesNothing()
    {
        ProgramRun run;
        run.passSplash();
        Player(run).newGame();
        FormSparvik->MenuAbout->trigger();
        FormSparvik->SparvikHelp->trigger();
        ProgramRun::key(Qt::Key_F1);
        // No step was queued, so a box opened by any of the three ways would show up here.
        QVERIFY(run.modals.seen().isEmpty());
        QVERIFY(!helpViewer());
    }

    void helpOpensTheViewerAtItsContents()
    {
        ProgramRun run;
        run.passSplash();
        TApplication::instance()->SetHelpFile(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/Sparvik.hlp"));
        ProgramRun::key(Qt::Key_F1);
        THelpViewer* viewer = helpViewer();
        QVERIFY(viewer);
        auto* browser = viewer->findChild<QTextBrowser*>();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Sparvik")));
        // Zero is the top of the page.
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QVERIFY(run.modals.seen().isEmpty());
        // Closed so that a later helpViewer() does not find this one.
        viewer->close();
    }

    void aMissingHelpFileIsReportedAndTheGameGoesOn()
    {
        ProgramRun run;
        run.passSplash();
        // This path lies in the run's own folder, where the test has put no such file.
        TApplication::instance()->SetHelpFile(run.path("Sparvik.hlp"));
        run.modals.thenClose();
        FormSparvik->SparvikHelp->trigger();
        QVERIFY(run.modals.done());
        QVERIFY(run.modals.seen().first().contains(QStringLiteral("Sparvik.hlp")));
        const qint64 before = run.clock.now();
        Player(run).newGame();
        // The new game still takes its 400 on the run's clock, so the message has not upset the
        // start of play.
        QCOMPARE(run.clock.now() - before, qint64(400));
    }
};

SPARVIK_TEST_MAIN(TestAboutAndHelp)
#include "test_about_and_help.moc"
