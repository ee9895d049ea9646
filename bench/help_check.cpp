// SPDX-License-Identifier: GPL-3.0-or-later
// The worst help files that the viewer's check lets through, at its size cap: the time the
// check, Qt's reader and the layout take together, and the memory they leave the process
// at its peak. Each case runs in a process of its own, so that the peak is its own.
//
//   bench_help_check            every case, one child process each
//   bench_help_check CASE       one case
#include "help_check.h"
#include "support/figure.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextDocument>

#include <algorithm>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr double MaxMs = 1000;
constexpr double MaxMb = 100;
const QString Style = QStringLiteral("h1, h2, a[href] { color: #0000ff; } th { color: #000000; }");

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Pads the text with plain words up to the cap.
QString filled(const QString& head, const QString& tail)
{
    const qsizetype room = HelpCheck::MaxSize - head.size() - tail.size();
    return head + QStringLiteral("word ").repeated(room / 5) + tail;
}

QString worstCase(const QString& name)
{
    if (name.startsWith(u"style rules over nesting, ")) {
        // Rules that look at every element around the one they are tried on, over as many
        // elements as deep as the check allows for that many rules.
        const int rules = name.section(u' ', -2, -2).toInt();
        // Less what the page's own elements (html, head, style, body) take.
        const int elements = std::min<int>(30000 / rules, 3900) - 8;
        const int depth = std::clamp(120000 / rules / elements - 4, 1, 60);
        const QString sheet = QStringLiteral("q *,").repeated(rules - 1) + QStringLiteral("q * { color: red; }");
        const QString body =
            QStringLiteral("<span>").repeated(depth) + QStringLiteral("<br>").repeated(elements - depth);
        return filled(QStringLiteral("<html><head><style>") + sheet + QStringLiteral("</style></head><body>") + body,
                      QStringLiteral("</body></html>"));
    }
    if (name == u"paragraphs at the tag limit")
        return filled(QStringLiteral("<p>x").repeated(3990), QString());
    if (name == u"lines of preformatted text")
        return QStringLiteral("<pre>") + QStringLiteral("\n").repeated(HelpCheck::MaxSize - 11)
            + QStringLiteral("</pre>");
    if (name == u"nested tables") {
        const auto tree = [](auto&& self, int depth) -> QString {
            return depth == 0 ? QStringLiteral("x")
                              : QStringLiteral("<table><tr><td>") + self(self, depth - 1) + QStringLiteral("<td>")
                    + self(self, depth - 1) + QStringLiteral("</table>");
        };
        return filled(tree(tree, 7), QString());
    }
    return {};
}

const QStringList Cases = {QStringLiteral("style rules over nesting, 2 rules"),
                           QStringLiteral("style rules over nesting, 8 rules"),
                           QStringLiteral("style rules over nesting, 31 rules"),
                           QStringLiteral("paragraphs at the tag limit"),
                           QStringLiteral("lines of preformatted text"),
                           QStringLiteral("lines of preformatted text at the block limit"),
                           QStringLiteral("nested tables")};

int runCase(const QString& name)
{
    const QString html = worstCase(name);
    const long before = peakKb();
    QElapsedTimer timer;
    timer.start();
    const bool shown = HelpCheck::fitsViewer(html, Style);
    if (shown) {
        QTextDocument document;
        document.setDefaultStyleSheet(Style);
        document.setHtml(html);
        document.setTextWidth(600);
        document.documentLayout()->documentSize();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double mb = double(peakKb() - before) / 1024;
    Figure{"help " + name.toStdString() + (shown ? "" : " (refused)") + ": time", "<= 1000 ms", millisecondsText(ms),
           "-", ms <= MaxMs}
        .print();
    char memory[32];
    std::snprintf(memory, sizeof memory, "%.1f MB", mb);
    Figure{"help " + name.toStdString() + (shown ? "" : " (refused)") + ": memory", "<= 100 MB", memory, "-",
           mb <= MaxMb}
        .print();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        return runCase(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : Cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {name});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
