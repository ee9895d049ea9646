// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility_bus.h"
#include "end_to_end_test.h"
#include "screen_reader_events.h"

#include <QTest>

using namespace std::chrono_literals;

// What a screen reader hears: a Memory game played from the accessibility bus's events
// alone, never from the screen, then the score and the record.
class TestScreenReader : public EndToEndTest {
    Q_OBJECT

    // A busy machine delays the events, never reorders them.
    static constexpr auto Patience = 20s;

    AccessibilityBus bus;
    ScreenReaderEvents events;

    HeardEvent expect(const char* what, const std::function<bool(const HeardEvent&)>& wanted)
    {
        const std::optional<HeardEvent> heard = events.next(wanted, Patience);
        if (!heard)
            qWarning() << "not heard:" << what;
        return heard.value_or(HeardEvent{});
    }

    static bool isFocus(const HeardEvent& e)
    {
        return e.type == QLatin1String("object:state-changed:focused") && e.detail1 == 1;
    }
    static bool saidByBoard(const HeardEvent& e)
    {
        return e.type == QLatin1String("object:property-change:accessible-description")
            && e.name == QLatin1String("Napit");
    }
    // What a screen reader says of a change of the board's description: the new one.
    QString boardSays(const char* what) { return expect(what, saidByBoard).description; }

private slots:
    void initTestCase()
    {
        EndToEndTest::initTestCase();
        QString error;
        if (!bus.start(display().name(), &error))
            QSKIP(qPrintable(error));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.sessionAddress().toUtf8());
        qputenv("XDG_RUNTIME_DIR", bus.runtimeFolder().toUtf8());
        if (!events.start(&error))
            QSKIP(qPrintable(error));
        setGameVariable(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.sessionAddress());
        // As with a screen reader running: the game's toolkit serves the bus from the start.
        setGameVariable(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    void aMemoryGameIsFollowedByEarToTheRecord()
    {
        QVERIFY(launchPastSplash());
        QVERIFY(player().chooseMode(1));
        events.skipPending();
        QVERIFY(display().key(QStringLiteral("F2")));
        // The start is the board's, with the game and its level, before any command greys.
        QCOMPARE(boardSays("the start"), QStringLiteral("Uusi peli: Memory. Taso 1, painettavana 1."));
        const HeardEvent focus = expect("a focus", isFocus);
        QCOMPARE(focus.name, QStringLiteral("Napit"));

        const QHash<QString, QString> keys{{QStringLiteral("Punainen"), QStringLiteral("z")},
                                           {QStringLiteral("Sininen"), QStringLiteral("x")},
                                           {QStringLiteral("Vihreä"), QStringLiteral("c")},
                                           {QStringLiteral("Keltainen"), QStringLiteral("v")}};
        for (int level = 1; level <= 3; ++level) {
            QStringList shown;
            while (shown.size() < level) {
                const QString said = boardSays("a lamp");
                QVERIFY2(said.endsWith(QLatin1String(" palaa")), qPrintable(said));
                shown << said.section(QLatin1Char(' '), 0, 0);
            }
            // The showing ends as its last lamp goes dark; the board takes presses from then.
            const QString last = shown.last() + QStringLiteral(" nappi");
            expect("the last lamp dark", [&](const HeardEvent& e) {
                return e.name == last
                    && ((e.type == QLatin1String("object:state-changed:checked") && e.detail1 == 0)
                        || (e.type == QLatin1String("object:property-change:accessible-description")
                            && e.description == QLatin1String("sammunut")));
            });
            for (const QString& colour : shown)
                QVERIFY(display().key(keys.value(colour)));
            QCOMPARE(boardSays("the next level"), QStringLiteral("Taso %1, painettavana %1.").arg(level + 1));
        }

        QVERIFY(display().key(QStringLiteral("q"))); // bound to no lamp: game over
        const HeardEvent alert = expect("the game-over box", [](const HeardEvent& e) {
            return isFocus(e) && e.windowRole == QLatin1String("alert");
        });
        QCOMPARE(alert.windowName, QStringLiteral("Game over"));
        QCOMPARE(alert.windowDescription, QStringLiteral("Pisteet: 6"));
        QVERIFY(player().dismissGameOver());

        const HeardEvent entry = expect("the name field", isFocus);
        QCOMPARE(entry.name, QStringLiteral("Nimi"));
        QCOMPARE(entry.description, QStringLiteral("Ennätys: sija 1, pisteet 6"));
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Memory"), QStringLiteral("Sokea")));
        // The window holds the keyboard for a moment as the entry closes.
        const HeardEvent row =
            expect("the new row", [](const HeardEvent& e) { return isFocus(e) && e.role != QLatin1String("dialog"); });
        QCOMPARE(row.role, QStringLiteral("list item"));
        QCOMPARE(row.name, QStringLiteral("1. Sokea 6"));

        // The lamps' names never changed, so they were never sent again.
        for (const HeardEvent& e : events.heard())
            QVERIFY2(!(e.type == QLatin1String("object:property-change:accessible-name")
                       && e.name.endsWith(QLatin1String(" nappi"))),
                     qPrintable(e.name));
    }
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
