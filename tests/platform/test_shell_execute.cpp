// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_execute.h"
#include "support/test_main.h"
#include "support/test_platform.h"

#include <QUrl>

// Checks which verbs and targets ShellExecute passes on to the browser. Each row names a request
// and the address expected to be opened, and the test compares that with the list kept by the test
// platform, so nothing is really launched.
class TestShellExecute : public QObject {
    Q_OBJECT

    std::optional<TestPlatform> platform;

private slots:
    // Runs before each row, so the list of opened addresses starts empty every time.
    void init() { platform.emplace(); }
    void cleanup() { platform.reset(); }

    void onlyWebAddressesReachTheBrowser_data()
    {
        // clang-format off
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened"); // empty: refused
        QTest::newRow("https") << "open" << "https://sparvik.example/" << "https://sparvik.example/";
        // Path, query and fragment have to arrive unchanged.
        QTest::newRow("http with path") << "open" << "http://sparvik.example/uusin?v=2.2#lataa"
                                        << "http://sparvik.example/uusin?v=2.2#lataa";
        QTest::newRow("verb in capitals") << "OPEN" << "https://sparvik.example/" << "https://sparvik.example/";
        QTest::newRow("scheme in capitals") << "open" << "HTTPS://sparvik.example/" << "https://sparvik.example/";
        QTest::newRow("other verb") << "print" << "https://sparvik.example/" << "";
        QTest::newRow("local file") << "open" << "file:///etc/passwd" << "";
        QTest::newRow("bare path") << "open" << "/usr/bin/xterm" << "";
        QTest::newRow("relative name") << "open" << "claps.wav" << "";
        QTest::newRow("other scheme") << "open" << "javascript:alert(1)" << "";
        QTest::newRow("mail") << "open" << "mailto:tiimi@sparvik.example" << "";
        // The scheme alone is not enough: an address without a host is refused.
        QTest::newRow("no host") << "open" << "https:///polku" << "";
        QTest::newRow("empty") << "open" << "" << "";
        // A space is not valid in a host name.
        QTest::newRow("malformed") << "open" << "https://spar vik.example/" << "";
        // clang-format on
    }
    void onlyWebAddressesReachTheBrowser()
    {
        QFETCH(QString, verb);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        ShellExecute(nullptr, verb, target);
        // A refusal must leave the list empty, not holding one empty address. Otherwise exactly
        // one address is expected, so opening it twice fails too.
        QCOMPARE(platform->opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }
};

SPARVIK_TEST_MAIN(TestShellExecute)
#include "test_shell_execute.moc"
