// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_execute.h"
#include "support/fake_opener.h"
#include "support/test_main.h"
#include "support/test_platform.h"

#include <QElapsedTimer>
#include <QUrl>
#include <QWidget>

class TestShellExecute : public QObject {
    Q_OBJECT

    std::optional<TestPlatform> platform;

private slots:
    void init() { platform.emplace(); }
    void cleanup() { platform.reset(); }

    void onlyWebAddressesReachTheBrowser_data()
    {
        // clang-format off
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opened"); // empty: refused
        QTest::newRow("https") << "open" << "https://sparvik.example/" << "https://sparvik.example/";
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
        QTest::newRow("no host") << "open" << "https:///polku" << "";
        QTest::newRow("empty") << "open" << "" << "";
        QTest::newRow("malformed") << "open" << "https://spar vik.example/" << "";
        // clang-format on
    }
    void onlyWebAddressesReachTheBrowser()
    {
        QFETCH(QString, verb);
        QFETCH(QString, target);
        QFETCH(QString, opened);
        ShellExecute(nullptr, verb, target);
        QCOMPARE(platform->opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    // The opener's answer arrives later, from the event loop: only its exit code 0 is a
    // page that opened.
    void theOpenersAnswerIsTold_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("no method available") << 3 << false;
        QTest::newRow("no browser found") << 4 << false;
        QTest::newRow("killed") << int(FakeOpener::Killed) << false;
    }
    void theOpenersAnswerIsTold()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, opened);
        const FakeOpener opener(exitCode);
        QList<bool> told;
        QWidget owner;
        QVERIFY(ShellExecute(&owner, QStringLiteral("open"), QStringLiteral("https://sparvik.example/uusin?v=2.2&x=1"),
                             [&](bool answer) { told << answer; }));
        QVERIFY(told.isEmpty());
        QVERIFY(opener.waitUntilSeenToEnd());
        QCOMPARE(opener.address(), QStringLiteral("https://sparvik.example/uusin?v=2.2&x=1"));
        QCOMPARE(told, QList<bool>{opened});
    }

    // An opener that keeps running (a browser started in its place) holds nothing up.
    void theGameDoesNotWaitForTheOpener()
    {
        const FakeOpener opener(FakeOpener::Waits);
        bool told = false;
        // The answer goes nowhere once its owner is gone.
        QWidget owner;
        QElapsedTimer started;
        started.start();
        QVERIFY(ShellExecute(&owner, QStringLiteral("open"), QStringLiteral("https://sparvik.example/"),
                             [&](bool) { told = true; }));
        QVERIFY(started.elapsed() < 1000);
        QVERIFY(QTest::qWaitFor([&] { return !opener.address().isEmpty(); }, 10000));
        QCoreApplication::processEvents();
        QVERIFY(!told);
    }

    // Without an opener on PATH the address goes the toolkit's way, which tells only
    // whether a browser started.
    void withoutAnOpenerTheCallSaysSo()
    {
        ShellExecuteSeam::setRecorder(nullptr);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        bool told = false;
        const bool started = ShellExecute(nullptr, QStringLiteral("open"), QStringLiteral("https://sparvik.example/"),
                                          [&](bool) { told = true; });
        qputenv("PATH", path);
        QVERIFY(!started);
        QCoreApplication::processEvents();
        QVERIFY(!told);
    }
};

SPARVIK_TEST_MAIN(TestShellExecute)
#include "test_shell_execute.moc"
