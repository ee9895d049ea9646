// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_about.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "help_file.h"
#include "help_viewer.h"
#include "high_score_table.h"
#include "label_3d.h"
#include "language.h"
#include "radio_group.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextLayout>
#include <QXmlStreamReader>

// The game in each of its languages: every text a window shows, and every name a screen
// reader hears, comes from that language's catalogue (the Finnish texts are the sources) or
// is one of the texts that are English in every language, and fits its control.
namespace {

// The texts that stay as they are in every language, and the names of people and things.
const QSet<QString> Fixed = {QStringLiteral("Speedy"),
                             QStringLiteral("Memory"),
                             QStringLiteral("Twisted"),
                             QStringLiteral("              ***  Game over  ***"),
                             QStringLiteral("Game over"), // the caption as a screen reader says it
                             QStringLiteral("Hall of Fame - Speedy"),
                             QStringLiteral("Hall of Fame - Memory"),
                             QStringLiteral("Hall of Fame - Twisted"),
                             QStringLiteral("Hall of Fame"),
                             QStringLiteral("Sparvik"),
                             QStringLiteral("Sparvik v2.2"),
                             QStringLiteral("Sparvik Top 10"),
                             QStringLiteral("OK"),
                             QStringLiteral("&Top 10"),
                             QStringLiteral("Visit Sparvik's Homepage in URL"),
                             QStringLiteral("for the latest version !"),
                             QStringLiteral("Sparvik v2.2 (32-bit),  released 24.1.2001"),
                             QStringLiteral("Aatu Kivelä"),
                             QStringLiteral("Hilla Virkki"),
                             QStringLiteral("Ilona Saarnio"),
                             QStringLiteral("Onni Lahdenperä"),
                             QStringLiteral("Eero Pihlaja"),
                             QStringLiteral("Venla Korpimaa")};

// A mnemonic's ampersand and the blanks around a caption are no part of what is read.
QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).trimmed();
}

// The texts of a language: the catalogue's translations, or for Finnish its sources.
QSet<QString> catalogue(const QString& language)
{
    QSet<QString> texts;
    const QString file = QStringLiteral(SPARVIK_SOURCE_DIR "/translations/sparvik_%1.ts")
                             .arg(language == Language::Finnish ? Language::English : language);
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        qFatal("no catalogue %s", qPrintable(file));
    const QString wanted = language == Language::Finnish ? QStringLiteral("source") : QStringLiteral("translation");
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == wanted)
            texts.insert(plain(xml.readElementText()));
    for (const QString& text : Fixed)
        texts.insert(plain(text));
    texts.insert(TFormAbout::HomePage);
    return texts;
}

// Numbers and single characters are data: scores, places, levels, keys.
bool isData(const QString& text)
{
    static const QRegularExpression data(QStringLiteral("^([\\d\\s.:-]*|.)$"));
    return data.match(text).hasMatch();
}

class Texts {
public:
    explicit Texts(const QString& language) : known_(catalogue(language)) { }

    // A text that comes from elsewhere than the catalogue, such as the help file.
    void allow(const QString& text) { known_.insert(plain(text)); }

    // Checks every text of the window and of its visible controls.
    void window(QWidget* window)
    {
        text(window->windowTitle(), window, "title");
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (w != window && !w->isVisibleTo(window))
                continue;
            control(w);
            heard(w);
        }
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            for (QAction* menu : main->menuBar()->actions()) {
                text(menu->text(), main->menuBar(), "menu");
                for (QAction* item : menu->menu()->actions())
                    text(item->text(), main->menuBar(), "menu item");
            }
        }
    }

    // A text the player sees or hears, checked against the language.
    void text(const QString& shown, QWidget* where, const char* what)
    {
        const QString t = plain(shown);
        if (t.isEmpty() || isData(t) || known_.contains(t))
            return;
        // "Score: 05": a caption with a number.
        static const QRegularExpression withNumber(QStringLiteral("^(.+): \\d+$"));
        if (const auto m = withNumber.match(t); m.hasMatch() && known_.contains(m.captured(1)))
            return;
        // A catalogue's text with its numbers filled in ("Taso 2, painettavana 2.").
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const QString& known : std::as_const(known_)) {
            if (!known.contains(placeholder))
                continue;
            // escape() puts a backslash before the per cent sign too.
            const QString pattern = QRegularExpression::escape(known).replace(
                QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral("(.+)"));
            if (QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(t).hasMatch())
                return;
        }
        strangers_
            << QStringLiteral("%1 of %2: \"%3\"").arg(QLatin1String(what), where->metaObject()->className(), shown);
    }

    const QStringList& strangers() const { return strangers_; }
    const QStringList& clipped() const { return clipped_; }

private:
    void control(QWidget* w)
    {
        const QFontMetrics metrics(w->font());
        const auto fits = [&](const QString& shown, int room) {
            if (metrics.horizontalAdvance(plain(shown)) > room)
                clipped_ << QStringLiteral("%1 \"%2\": %3 pixels wide, room for %4")
                                .arg(w->metaObject()->className(), shown)
                                .arg(metrics.horizontalAdvance(plain(shown)))
                                .arg(room);
        };
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text(label->text(), w, "label");
            // A label that breaks its words (a message box's, on a small screen) needs the height.
            if (!label->wordWrap())
                fits(label->text(), label->contentsRect().width());
            else if (label->heightForWidth(label->width()) > label->height())
                clipped_ << QStringLiteral("label \"%1\" is cut off at its foot").arg(label->text());
            // A label that sizes itself to its words must stay inside its parent.
            if (!isData(label->text()) && w->parentWidget() && w->geometry().right() >= w->parentWidget()->width())
                clipped_ << QStringLiteral("label \"%1\" runs past its parent").arg(label->text());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            text(radio->text(), w, "item");
            const QStyle* style = radio->style();
            fits(radio->text(),
                 radio->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                     - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text(button->text(), w, "button");
            fits(button->text(), button->width() - 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text(group->title(), w, "group");
            fits(group->title(), group->width() - 16);
        } else if (auto* memo = qobject_cast<QTextEdit*>(w); memo && !qobject_cast<QTextBrowser*>(w)) {
            // Each line on one line of the box; the credit columns stand apart by blanks.
            static const QRegularExpression columns(QStringLiteral("\\s{3,}"));
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
                if (!known_.contains(block.text().trimmed()))
                    for (const QString& part : block.text().split(columns, Qt::SkipEmptyParts))
                        text(part, w, "memo line");
                if (block.layout()->lineCount() > 1)
                    clipped_ << QStringLiteral("memo line \"%1\" wraps").arg(block.text());
            }
        }
    }

    // What a screen reader says of the control.
    void heard(QWidget* w)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (!face || qobject_cast<QTextEdit*>(w)) // a text box's name is its text
            return;
        text(face->text(QAccessible::Name), w, "accessible name");
        text(face->text(QAccessible::Description), w, "accessible description");
    }

    QSet<QString> known_;
    QStringList strangers_;
    QStringList clipped_;
};

QString joined(const QStringList& list)
{
    return list.join(QStringLiteral("\n  "));
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

    static void eachLanguage()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Language::all())
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void cleanup() { Language::install(Language::Finnish); }

    // The desktop's UI languages as the program sees them at start-up.
    void theDesktopsFirstLanguageThatWeHaveWins_data()
    {
        QTest::addColumn<QString>("language"); // LANGUAGE, a list most wanted first
        QTest::addColumn<QString>("lang"); // LANG
        QTest::addColumn<QString>("chosen");
        QTest::newRow("fi") << ""
                            << "fi_FI.UTF-8"
                            << "fi";
        QTest::newRow("en_GB") << ""
                               << "en_GB.UTF-8"
                               << "en";
        QTest::newRow("en_US:fi") << "en_US:fi"
                                  << "fi_FI.UTF-8"
                                  << "en";
        QTest::newRow("fi:en") << "fi:en"
                               << "en_US.UTF-8"
                               << "fi";
        QTest::newRow("sv_FI") << ""
                               << "sv_FI.UTF-8"
                               << "sv";
        QTest::newRow("ru_RU") << ""
                               << "ru_RU.UTF-8"
                               << "fi";
        QTest::newRow("ru:en") << "ru:en"
                               << "ru_RU.UTF-8"
                               << "en";
        QTest::newRow("pt") << "pt"
                            << "en_US.UTF-8"
                            << "pt";
        QTest::newRow("pt_AO") << ""
                               << "pt_AO.UTF-8"
                               << "pt";
        QTest::newRow("pt-BR") << "pt-BR:pt"
                               << "pt_PT.UTF-8"
                               << "pt_BR";
        QTest::newRow("no") << "no"
                            << "en_US.UTF-8"
                            << "nb";
        QTest::newRow("no_NO") << ""
                               << "no_NO.UTF-8"
                               << "nb";
        // Nynorsk has no catalogue of its own: Norwegian players get Bokmål.
        QTest::newRow("nn") << "nn"
                            << "en_US.UTF-8"
                            << "nb";
        QTest::newRow("nn_NO") << ""
                               << "nn_NO.UTF-8"
                               << "nb";
        QTest::newRow("nb_NO") << "nb_NO"
                               << "en_US.UTF-8"
                               << "nb";
        QTest::newRow("nn:en") << "nn:en"
                               << "en_US.UTF-8"
                               << "nb";
        // Each further language by LANGUAGE, by LANG alone, by a region variant, and after a
        // language that the game lacks.
        const struct {
            const char* language;
            const char* lang;
            const char* variant;
        } further[] = {{"de", "de_DE.UTF-8", "de_AT.UTF-8"}, {"fr", "fr_FR.UTF-8", "fr_CA.UTF-8"},
                       {"es", "es_ES.UTF-8", "es_MX.UTF-8"}, {"it", "it_IT.UTF-8", "it_CH.UTF-8"},
                       {"nl", "nl_NL.UTF-8", "nl_BE.UTF-8"}, {"pl", "pl_PL.UTF-8", "pl_PL.ISO-8859-2"},
                       {"pt", "pt_PT.UTF-8", "pt_BR.UTF-8"}, {"et", "et_EE.UTF-8", "et_EE.ISO-8859-15"},
                       {"nb", "nb_NO.UTF-8", "nb_SJ.UTF-8"}, {"da", "da_DK.UTF-8", "da_GL.UTF-8"}};
        for (const auto& f : further) {
            const QString name = QLatin1String(f.language);
            const QString variant = QLatin1String(f.variant);
            QTest::addRow("%s by LANGUAGE", f.language) << name << "en_US.UTF-8" << name;
            QTest::addRow("%s by LANG", f.lang) << "" << f.lang << name;
            QTest::addRow("%s", f.variant) << "" << variant << (variant.startsWith(u"pt_BR") ? "pt_BR" : name);
            QTest::addRow("ja:%s", f.language) << "ja:" + name << "ja_JP.UTF-8" << name;
        }
        QTest::newRow("C") << ""
                           << "C"
                           << "fi";
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << "fi";
        QTest::newRow("unset") << ""
                               << ""
                               << "fi";
    }
    void theDesktopsFirstLanguageThatWeHaveWins()
    {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        if (!lang.isEmpty())
            environment.insert(QStringLiteral("LANG"), lang);
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(SPARVIK_LANGUAGE_PROBE), {});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), chosen);
    }

    void everyWindowSpeaksTheLanguageAndFits_data() { eachLanguage(); }
    void everyWindowSpeaksTheLanguageAndFits()
    {
        QFETCH(QString, language);
        Language::install(language);
        Texts texts(language);
        ProgramRun run;
        run.passSplash();
        Player player(run);
        texts.window(FormSparvik); // Speedy
        player.chooseMode(QStringLiteral("Memory"));
        texts.window(FormSparvik);

        // A game over with a record, then the hall of fame with and without the name field.
        const auto look = [&](QWidget* w) { texts.window(w); };
        player.newGame();
        player.playMemoryLevel();
        run.modals.then(look).then([&](QWidget* w) {
            QVERIFY(FormTopTen->HC->EditNimi->isVisible());
            look(w);
            ProgramRun::type(QStringLiteral("7")); // a name that reads as data
            ProgramRun::key(Qt::Key_Return);
        });
        ProgramRun::type(QStringLiteral("q")); // bound to no lamp: game over
        run.modals.then([&](QWidget* w) {
            QVERIFY(!FormTopTen->HC->EditNimi->isVisible());
            look(w);
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        run.modals.then(look).then(look);
        FormSparvik->MenuControls->trigger();
        FormSparvik->MenuAbout->trigger();
        QVERIFY(run.modals.done());
        QCOMPARE(run.modals.unexpected(), QStringList());

        // The help viewer's title is the help file's, the file of the language.
        const QString helpFile = defaultHelpFile();
        QFile file(helpFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString tag = QString(language).replace(u'_', u'-'); // pt_BR is pt-BR in HTML
        QVERIFY2(file.readAll().contains(QStringLiteral("<html lang=\"%1\">").arg(tag).toUtf8()), qPrintable(helpFile));
        THelpViewer help;
        help.showHelp(helpFile, QString());
        texts.allow(help.findChild<QTextBrowser*>()->documentTitle());
        texts.window(&help);

        QVERIFY2(texts.strangers().isEmpty(),
                 qPrintable(QStringLiteral("not in the language:\n  ") + joined(texts.strangers())));
        QVERIFY2(texts.clipped().isEmpty(), qPrintable(QStringLiteral("clipped:\n  ") + joined(texts.clipped())));

        // The Memory captions stand clear of the numbers beside them.
        QVERIFY(FormSparvik->Label1->geometry().right() < FormSparvik->LabelLevel->x());
        QVERIFY(FormSparvik->Label2->geometry().right() < FormSparvik->LabelLKM->x());
        // The menus fit the menu bar.
        QVERIFY(FormSparvik->menuBar()->sizeHint().width() <= FormSparvik->menuBar()->width());
        // The keyboard choice's caption stands clear of the first key box beside it; the
        // Finnish one, the design's own layout, comes closest.
        auto* keyboard = FormControls->RadioGroup1->findChildren<QRadioButton*>().last();
        const QStyle* style = keyboard->style();
        const int captionEnd = keyboard->mapTo(FormControls, QPoint(0, 0)).x()
            + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, keyboard)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, keyboard)
            + QFontMetrics(keyboard->font()).horizontalAdvance(plain(keyboard->text()));
        if (language != Language::Finnish)
            QVERIFY2(FormControls->Red->x() - captionEnd >= 8, qPrintable(keyboard->text()));
    }

    // The game-over box's button is the game's own "OK", whatever Qt's catalogue calls it.
    void theGameOverBoxSaysOk_data() { eachLanguage(); }
    void theGameOverBoxSaysOk()
    {
        QFETCH(QString, language);
        Language::install(language);
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.newGame();
        QStringList buttons;
        run.modals.then([&](QWidget* w) {
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(w)->buttons())
                buttons << button->text();
        });
        ProgramRun::type(QStringLiteral("q")); // bound to no lamp: game over
        QVERIFY(run.modals.done());
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }

    // The help speaks of the menus and the Memory captions in the very words the game shows.
    void theHelpQuotesTheGame_data() { eachLanguage(); }
    void theHelpQuotesTheGame()
    {
        QFETCH(QString, language);
        Language::install(language);
        ProgramRun run;
        run.passSplash();
        QStringList captions{FormSparvik->Label1->text(), FormSparvik->Label2->text()};
        for (QAction* menu : FormSparvik->menuBar()->actions()) {
            captions << menu->text();
            for (QAction* item : menu->menu()->actions())
                if (!item->isSeparator())
                    captions << item->text();
        }
        QFile file(defaultHelpFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines break anywhere, but a no-break space (French) is part of the caption.
        static const QRegularExpression lineBreaks(QStringLiteral("[ \\t\\r\\n]+"));
        const QString help = QString::fromUtf8(file.readAll()).replace(lineBreaks, QStringLiteral(" "));
        QStringList missing;
        for (QString caption : captions)
            if (!help.contains(plain(caption.remove(u'…'))))
                missing << caption;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the help:\n  ") + joined(missing)));
    }

    // Alt and a letter reaches each of the help viewer's buttons, a letter of its own.
    void theHelpViewersButtonsHaveAccessKeysOfTheirOwn_data() { everyWindowSpeaksTheLanguageAndFits_data(); }
    void theHelpViewersButtonsHaveAccessKeysOfTheirOwn()
    {
        QFETCH(QString, language);
        Language::install(language);
        THelpViewer help;
        const QList<QPushButton*> buttons = help.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 4);
        QHash<QKeySequence, QString> taken;
        for (const QPushButton* button : buttons) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            QVERIFY2(!key.isEmpty(), qPrintable(button->text()));
            QVERIFY2(!taken.contains(key), qPrintable(button->text() + QStringLiteral(" and ") + taken.value(key)));
            taken.insert(key, button->text());
        }
    }

    // Qt's own texts follow the game's language: the edit menus of a name field and of the
    // help's text, for two.
    void qtsOwnTextsFollow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undo"); // a line edit's first item
        QTest::addColumn<QString>("copy"); // a read-only text's
        QTest::newRow("fi") << "fi"
                            << "&Kumoa"
                            << "K&opioi";
        QTest::newRow("en") << "en"
                            << "&Undo"
                            << "&Copy";
        QTest::newRow("sv") << "sv"
                            << "&Ångra"
                            << "&Kopiera";
        QTest::newRow("de") << "de"
                            << "&Rückgängig"
                            << "&Kopieren";
        QTest::newRow("fr") << "fr"
                            << "&Annuler"
                            << "Cop&ier";
        QTest::newRow("es") << "es"
                            << "&Deshacer"
                            << "&Copiar";
        QTest::newRow("it") << "it"
                            << "Ann&ulla"
                            << "&Copia";
        QTest::newRow("nl") << "nl"
                            << "&Ongedaan maken"
                            << "&Kopiëren";
        QTest::newRow("pl") << "pl"
                            << "&Cofnij"
                            << "S&kopiuj";
        QTest::newRow("pt") << "pt"
                            << "&Desfazer"
                            << "&Copiar";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "&Desfazer"
                               << "&Copiar";
        QTest::newRow("et") << "et"
                            << "&Võta tagasi"
                            << "&Kopeeri";
        QTest::newRow("nb") << "nb"
                            << "&Angre"
                            << "&Kopier";
        QTest::newRow("da") << "da"
                            << "&Fortryd"
                            << "&Kopiér";
    }
    void qtsOwnTextsFollow()
    {
        QFETCH(QString, language);
        QFETCH(QString, undo);
        QFETCH(QString, copy);
        Language::install(language);
        const auto firstItem = [](QMenu* menu) {
            const std::unique_ptr<QMenu> owned(menu);
            return owned->actions().isEmpty() ? QString() : owned->actions().first()->text().section(u'\t', 0, 0);
        };
        QLineEdit field;
        QCOMPARE(firstItem(field.createStandardContextMenu()), undo);
        QTextBrowser text;
        QCOMPARE(firstItem(text.createStandardContextMenu()), copy);
    }

    // Where Qt's catalogue words a text badly, the game's own wording wins, in the name
    // field and in the help alike.
    void qtsWordingMendedWhereItIsWrong_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("selectAll");
        QTest::newRow("sv") << "sv"
                            << "Markera allt";
        QTest::newRow("pt") << "pt"
                            << "Selecionar tudo";
    }
    void qtsWordingMendedWhereItIsWrong()
    {
        QFETCH(QString, language);
        QFETCH(QString, selectAll);
        Language::install(language);
        const auto lastItem = [](QMenu* menu) {
            const std::unique_ptr<QMenu> owned(menu);
            return owned->actions().last()->text().section(u'\t', 0, 0);
        };
        QLineEdit field;
        QCOMPARE(lastItem(field.createStandardContextMenu()), selectAll);
        QTextBrowser text;
        QCOMPARE(lastItem(text.createStandardContextMenu()), selectAll);
    }

    // The help in each language is the same document: the same sections, links and tables.
    void theHelpFilesHaveOneStructure_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& language : Language::all().mid(1))
            QTest::newRow(qPrintable(language)) << QStringLiteral("Sparvik_%1.hlp").arg(language);
    }
    void theHelpFilesHaveOneStructure()
    {
        QFETCH(QString, file);
        const auto structure = [](const QString& name) {
            QFile file(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/") + name);
            if (!file.open(QIODevice::ReadOnly))
                return QStringList{QStringLiteral("missing")};
            // Every tag with the attributes that make the structure: anchors, links, table
            // spans and classes; the language of the document aside.
            static const QRegularExpression tag(QStringLiteral("<(/?\\w+)((?:\\s+[\\w-]+=\"[^\"]*\")*)\\s*>"));
            static const QRegularExpression language(QStringLiteral("\\s+lang=\"[^\"]*\""));
            QStringList tags;
            const QString html = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& m : tag.globalMatch(html))
                tags << m.captured(1) + m.captured(2).remove(language);
            return tags;
        };
        const QStringList finnish = structure(QStringLiteral("Sparvik.hlp"));
        QVERIFY(finnish.size() > 100);
        QCOMPARE(structure(file), finnish);
    }
};

SPARVIK_TEST_MAIN(TestLanguages)
#include "test_languages.moc"
