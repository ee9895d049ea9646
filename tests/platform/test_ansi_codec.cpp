// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi_codec.h"
#include "support/test_main.h"

#include <QStringDecoder>

// Checks the conversion between Qt's text and the one-byte code page Windows-1252: all 256 bytes
// there and back, chosen texts into bytes, and single characters for whether they have a byte. The
// last two go together: Ł, which isAnsiRepresentable() denies, is written by toAnsi() as a
// question mark.
class TestAnsiCodec : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString text = fromAnsi(all);
        // A wrong entry used in both directions would survive the round trip, so the text is
        // compared with an independent decoder.
        QCOMPARE(text, QStringDecoder("windows-1252").decode(all)); // the desktop's own table
        QCOMPARE(toAnsi(text), all);
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Ann|57" << QByteArray("Ann|57");
        QTest::newRow("finnish") << QString::fromUtf8("Äänekoski") << QByteArray("\xC4\xE4nekoski");
        QTest::newRow("upper half") << QString::fromUtf8("€‚ŠÿŽ") << QByteArray("\x80\x82\x8A\xFF\x8E");
        // Not Ctrl-Z, which would end the file when it is read back.
        QTest::newRow("outside the code page") << QString::fromUtf8("ŁA中") << QByteArray("?A?");
        // The emoji is two UTF-16 units, and each gives its own question mark.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("x😀") << QByteArray("x??");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toAnsi(text), bytes);
    }

    void representable_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("representable");
        QTest::newRow("letter") << QChar(u'a') << true;
        QTest::newRow("a umlaut") << QChar(u'ä') << true;
        QTest::newRow("euro") << QChar(u'€') << true;
        QTest::newRow("control") << QChar(u'\x1a') << true;
        // Windows-1252 assigns no character to 0x81; it stands for U+0081, so every byte can come
        // back.
        QTest::newRow("unused byte 81") << QChar(u'\x81') << true;
        QTest::newRow("l stroke") << QChar(u'Ł') << false;
        QTest::newRow("cjk") << QChar(u'中') << false;
        QTest::newRow("replacement") << QChar(u'\xFFFD') << false;
    }
    void representable()
    {
        QFETCH(QChar, c);
        QFETCH(bool, representable);
        QCOMPARE(isAnsiRepresentable(c), representable);
    }
};

SPARVIK_TEST_MAIN(TestAnsiCodec)
#include "test_ansi_codec.moc"
