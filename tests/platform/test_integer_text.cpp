// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "integer_text.h"
#include "support/test_main.h"

#include <limits>

// Checks the conversions between text and int in both directions. StrToInt() takes leading blanks,
// a sign and leading zeros, up to the limits of 32 bits; the texts it refuses raise an
// EConvertError that quotes them.
class TestIntegerText : public QObject {
    Q_OBJECT

private slots:
    void converts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("plus") << "+12" << 12;
        QTest::newRow("minus") << "-12" << -12;
        QTest::newRow("leading blanks") << "  42" << 42;
        QTest::newRow("highest") << "2147483647" << std::numeric_limits<int>::max();
        // Its positive counterpart does not fit in an int, so reading the digits into an int first
        // and negating afterwards would overflow.
        QTest::newRow("lowest") << "-2147483648" << std::numeric_limits<int>::min();
    }
    void converts()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text), value);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("sign only") << "-";
        QTest::newRow("trailing blank") << "7 ";
        QTest::newRow("blank after sign") << "- 7";
        QTest::newRow("letters") << "abc";
        QTest::newRow("runs on into the next line") << "30\nB";
        QTest::newRow("fraction") << "1.5";
        QTest::newRow("hex") << "$10";
        QTest::newRow("above 32 bits") << "2147483648";
        QTest::newRow("below 32 bits") << "-2147483649";
        // Too long for 64 bits as well, so working in a wider integer is not enough to notice it.
        QTest::newRow("far above") << "99999999999999999999999";
        // Unicode counts this as a decimal digit, so a test such as QChar::isDigit() would let it
        // through.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣");
    }
    void refuses()
    {
        QFETCH(QString, text);
        try {
            StrToInt(text);
            QFAIL("no error");
        } catch (const EConvertError& e) {
            // The text comes back unchanged, so the trailing blank shows: '7 ' is not a valid
            // integer value.
            QCOMPARE(e.Message(), "'" + text + "' is not a valid integer value");
        }
    }

    void writesPlainDecimal()
    {
        QCOMPARE(IntToStr(0), QStringLiteral("0"));
        QCOMPARE(IntToStr(57), QStringLiteral("57"));
        QCOMPARE(IntToStr(-3), QStringLiteral("-3"));
        // Making this value positive first would overflow an int.
        QCOMPARE(IntToStr(std::numeric_limits<int>::min()), QStringLiteral("-2147483648"));
    }
};

SPARVIK_TEST_MAIN(TestIntegerText)
#include "test_integer_text.moc"
