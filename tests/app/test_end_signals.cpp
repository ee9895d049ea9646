// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_signals.h"
#include "support/scratch_dir.h"
#include "support/test_main.h"
#include "text_file.h"

#include <QCoreApplication>
#include <csignal>

// A signal that asks the game to end while it saves: the save completes, and the end comes
// from the event loop afterwards.
class TestEndSignals : public QObject {
    Q_OBJECT

private slots:
    void aSaveUnderWayIsFinishedBeforeTheGameEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSaveUnderWayIsFinishedBeforeTheGameEnds()
    {
        QFETCH(int, signal);
        const ScratchDir dir;
        dir.write("t.kvx", "A|90\r\n");
        int ends = 0;
        const EndSignals endSignals([&] { ++ends; });
        TextFile file("t.kvx");
        file.Rewrite();
        file.WriteLn("Ann|99");
        ::raise(signal);
        file.WriteLn("A|90");
        file.Close();
        QCOMPARE(ends, 0);
        QCOMPARE(dir.read("t.kvx"), QByteArray("Ann|99\r\nA|90\r\n"));
        QCOMPARE(dir.entries(), QStringList{"t.kvx"});
        QCoreApplication::processEvents();
        QCOMPARE(ends, 1);
    }
};

SPARVIK_TEST_MAIN(TestEndSignals)
#include "test_end_signals.moc"
