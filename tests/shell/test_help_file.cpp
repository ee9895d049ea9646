// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "help_file.h"
#include "help_viewer.h"
#include "support/modal_script.h"
#include "support/test_main.h"

#include <QFileInfo>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>

// Opens the built-in help in the application's viewer, then walks the document shown there to see
// that its links lead somewhere. The two tests share no member, only the viewer window: the first
// opens it and leaves it open, and the second reads it through browser(). Qt Test runs slots in
// the order they are declared, so the opening test must stay first.
class TestHelpFile : public QObject {
    Q_OBJECT

    static QTextBrowser* browser()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<THelpViewer*>(w))
                return w->findChild<QTextBrowser*>();
        return nullptr;
    }

private slots:
    void theBuiltInHelpOpensUnderItsTitle()
    {
        QVERIFY(QFileInfo(defaultHelpFile()).isAbsolute());
        // Set up before the jump, so that a modal window opened by it would be listed in seen().
        ModalScript modals;
        TApplication::instance()->SetHelpFile(defaultHelpFile());
        TApplication::instance()->HelpJump("");
        QVERIFY(modals.seen().isEmpty());
        QCOMPARE(browser()->window()->windowTitle(), QStringLiteral("Sparvik – Ohje"));
    }

    void everyLinkLeadsToASectionOfTheHelp()
    {
        QSet<QString> anchors;
        QStringList links;
        for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames())
                    anchors.insert(name);
                // A named target counts as an anchor too, so the href decides what is a link.
                if (format.isAnchor() && !format.anchorHref().isEmpty())
                    links.append(format.anchorHref());
            }
        }
        QVERIFY(links.size() >= 7); // the contents list at least
        // Checked only after the whole walk, since a link may point forward to a later section.
        // For "#abc" the name looked up is "abc".
        for (const QString& link : links) {
            QVERIFY2(link.startsWith('#'), qPrintable(link));
            QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
        }
    }
};

SPARVIK_TEST_MAIN(TestHelpFile)
#include "test_help_file.moc"
