// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_display.h"

#include "wait_until.h"
#include "x_server.h"

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

namespace {

// Between the keys of one call: the game handles each before the next arrives.
const QString KeyDelayMs = QStringLiteral("40");

} // namespace

QList<XWindow> XDisplay::windows() const
{
    QByteArray visible;
    QByteArray tree;
    if (!run(QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--maxdepth"),
              QStringLiteral("3"), QStringLiteral("--name"), QString()},
             &visible)
        || !run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, &tree))
        return {};

    QSet<quint32> mapped;
    for (const QByteArray& line : visible.split('\n'))
        if (!line.isEmpty())
            mapped.insert(line.toUInt());

    // A window as xwininfo lists it, the topmost first, indented three spaces a level below
    // the root (two), its absolute place last:
    //      0x200006 "Caption": ("sparvik" "Sparvik")  266x175+391+266  +391+266
    static const QRegularExpression child(QStringLiteral(
        R"re(^(\s*)(0x[0-9a-fA-F]+) (?:"(.*)"|\(has no name\)): \(.*\)\s+(\d+)x(\d+)\S*\s+([+-]\d+)([+-]\d+)\s*$)re"));
    QList<XWindow> windows;
    for (const QString& line : QString::fromUtf8(tree).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = child.match(line);
        if (!m.hasMatch())
            continue;
        // The children of the root, and the named windows inside them: a window manager's
        // frame holds the program's window (KWin's through a wrapper of its own) and the
        // pieces of its own decoration.
        const int depth = int(m.capturedLength(1) - 2) / 3;
        if (depth > 3 || (depth >= 2 && m.capturedLength(3) == 0))
            continue;
        XWindow w;
        w.id = m.captured(2).toUInt(nullptr, 16);
        w.caption = m.captured(3);
        w.geometry = QRect(m.captured(6).toInt(), m.captured(7).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
        if (mapped.contains(w.id))
            windows.append(w);
    }
    return windows;
}

std::optional<XWindow> XDisplay::window(const QString& caption) const
{
    // Where several windows share a caption, the topmost one is returned, because windows() lists
    // it first.
    for (const XWindow& w : windows())
        if (w.caption == caption)
            return w;
    return std::nullopt;
}

std::optional<XWindow> XDisplay::waitForWindow(const QString& caption, std::chrono::milliseconds timeout) const
{
    std::optional<XWindow> found;
    // Each try overwrites `found`, so after a timeout it is empty, as the last try left it.
    if (!waitUntil([&] { return (found = window(caption)).has_value(); }, timeout))
        qWarning().noquote() << "no window" << caption;
    return found;
}

std::optional<XWindow> XDisplay::waitForFocusedWindow(const QString& caption, std::chrono::milliseconds timeout) const
{
    std::optional<XWindow> found;
    // The focus is asked for only once the window exists. After a timeout `found` still tells
    // which half failed, and the warning is worded by it.
    if (!waitUntil([&] { return (found = window(caption)) && focusedWindow() == found->id; }, timeout)) {
        qWarning().noquote() << (found ? "no keyboard focus on" : "no window") << caption;
        // Not `found`, which may hold a window that is mapped but has no focus.
        return std::nullopt;
    }
    return found;
}

bool XDisplay::waitForWindowGone(const QString& caption, std::chrono::milliseconds timeout) const
{
    if (waitUntil([&] { return !window(caption); }, timeout))
        return true;
    qWarning().noquote() << "the window stays:" << caption;
    return false;
}

QRect XDisplay::frame(const XWindow& window) const
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1": left, right, top, bottom.
    const QString extents = property(window.id, QStringLiteral("_NET_FRAME_EXTENTS"));
    // Where the property is not set, xprop's answer has no equals sign; the list then stays empty
    // and the window's own geometry is returned.
    const qsizetype equals = extents.indexOf(QLatin1Char('='));
    const QStringList sides = equals < 0 ? QStringList() : extents.mid(equals + 1).split(QLatin1Char(','));
    if (sides.size() != 4)
        return window.geometry;
    // The property's order is left, right, top, bottom, but adjusted() takes left, top, right,
    // bottom, hence the indexes 0, 2, 1, 3. With the extents above, a 266x175 window at 391,266
    // has a 268x196 frame at 390,246.
    return window.geometry.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(),
                                    sides[1].trimmed().toInt(), sides[3].trimmed().toInt());
}

quint32 XDisplay::focusedWindow() const
{
    QByteArray out;
    // Zero stands for a failed call; no X window has that id, so it never equals a window found by
    // caption.
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}, &out) ? out.trimmed().toUInt() : 0;
}

QString XDisplay::property(quint32 window, const QString& name) const
{
    QByteArray out;
    // The result can be ignored: a failed run leaves `out` untouched, and the caller gets an empty
    // string.
    run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name}, &out);
    return QString::fromUtf8(out).trimmed();
}

QList<QImage> XDisplay::icons(quint32 window) const
{
    // Numbers instead of xprop's pictures in text: width, height, then ARGB pixels, per icon.
    QByteArray out;
    if (!run(QStringLiteral("xprop"),
             {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"), QStringLiteral("-f"),
              QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")},
             &out))
        return {};
    const int equals = out.indexOf('=');
    if (equals < 0)
        return {};
    QList<quint32> values;
    for (const QByteArray& item : out.mid(equals + 1).split(','))
        values << item.trimmed().toUInt();
    QList<QImage> images;
    // The icons follow one another without a separator, so each size tells where the next icon
    // begins: 2, 1 and two pixels put the next width at index 4. A single number left over at the
    // end is ignored.
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int width = int(values[at]), height = int(values[at + 1]);
        at += 2;
        // The product is taken in qsizetype so that a large size cannot overflow an int, and
        // values beyond the int range show up as negative. One bad size discards every icon, since
        // the positions after it mean nothing.
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size())
            return {};
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values[at++]);
        images << image;
    }
    return images;
}

bool XDisplay::setKeyboardLayout(const QString& layout) const
{
    return run(QStringLiteral("setxkbmap"), {layout});
}

bool XDisplay::focus(const XWindow& window) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.id)});
}

bool XDisplay::key(const QString& keys) const
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), KeyDelayMs};
    // "alt+p l" becomes two arguments, the chord "alt+p" and then "l", which xdotool presses in
    // turn.
    arguments += keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return run(QStringLiteral("xdotool"), arguments);
}

bool XDisplay::type(const QString& text) const
{
    // The text stays one argument, so its spaces are typed, whereas key() splits at them.
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), KeyDelayMs, text});
}

bool XDisplay::click(const QPoint& at) const
{
    return run(QStringLiteral("xdotool"), moveTo(at) << QStringLiteral("click") << QStringLiteral("1"));
}

bool XDisplay::move(const XWindow& window, const QPoint& to) const
{
    return run(
        QStringLiteral("xdotool"),
        {QStringLiteral("windowmove"), QString::number(window.id), QString::number(to.x()), QString::number(to.y())});
}

bool XDisplay::drag(const QPoint& from, const QPoint& to) const
{
    // At a hand's pace, and held a moment at the end: a window manager that moves the window
    // on its own clock (mutter, KWin) has then moved it to the last place before the release.
    constexpr int Steps = 10;
    QStringList arguments = moveTo(from);
    arguments << QStringLiteral("mousedown") << QStringLiteral("1");
    for (int step = 1; step <= Steps; ++step) {
        const QPoint at = from + (to - from) * step / Steps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    return run(QStringLiteral("xdotool"), arguments);
}

QStringList XDisplay::moveTo(const QPoint& at) const
{
    // A synchronous move waits for the pointer to move, forever when it is there already.
    QByteArray where;
    run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")}, &where);
    if (where.contains("X=" + QByteArray::number(at.x()) + "\n")
        && where.contains("Y=" + QByteArray::number(at.y()) + "\n"))
        return {};
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())};
}

bool XDisplay::minimize(const XWindow& window) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window.id)});
}

QImage XDisplay::grab(const QRect& area) const
{
    QByteArray ppm;
    // The geometry in X notation: a 266x175 area at 391,266 becomes "266x175+391+266".
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    if (!run(QStringLiteral("import"),
             {QStringLiteral("-silent"), QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
              crop, QStringLiteral("+repage"), QStringLiteral("ppm:-")},
             &ppm))
        return {};
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

QImage XDisplay::grabScreen() const
{
    // This is the server's default size. For a server started with another one, call grab() with
    // the area wanted.
    return grab(QRect(0, 0, XServer::ScreenWidth, XServer::ScreenHeight));
}

bool XDisplay::run(const QString& tool, const QStringList& arguments, QByteArray* output) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // A fixed locale keeps the tools' words, such as "(has no name)", in the form the parsers
    // expect, and captions in UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << tool << arguments.join(QLatin1Char(' ')) << "failed:" << process.errorString()
                             << QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // After a timeout the tool is still running, so it is killed and waited for before
        // `process` is destroyed. For a tool that has already ended this does nothing.
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Filled in on success only; property() counts on that.
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}
