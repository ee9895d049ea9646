// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Whether the help viewer can show a help file without holding up the game. Qt's HTML
// reader and the text browser's layout take time that grows with the square of the
// elements' nesting (more so under a style sheet) and triples with every table nested in
// a table, so a damaged file could freeze the viewer for minutes.
namespace HelpCheck {
// Each help file is under 10 KiB; eight times that leaves room for any language's help and
// keeps the reader's worst case over the largest file allowed well under a second.
constexpr qint64 MaxSize = qint64{80} * 1024;

// Checks the decoded text, laid out with the given default style sheet: first the text
// itself, counted so that no spelling the reader accepts escapes the count, then the
// document that Qt's reader builds from it, before anything lays it out.
bool fitsViewer(const QString& html, const QString& styleSheet);

// What a help document gets for anything it asks for beyond its checked text: empty, and
// never a null answer, on which Qt's document reads the name from the disk itself (a FIFO
// blocks, a device never ends) and an image that loads nothing is opened by its name.
QVariant emptyResource(int type);
} // namespace HelpCheck
