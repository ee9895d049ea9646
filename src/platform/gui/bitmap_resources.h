// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A bitmap of the program's own resources, looked up by name ignoring case. A missing one
// raises EResNotFound "Resource <name> not found".
//
// Every bitmap is also drawn at twice its size. For a screen whose device pixel ratio is
// above 1 that picture is returned, marked with the ratio 2, so it keeps its logical size
// (deviceIndependentSize()) and a ratio-aware painter draws it at full detail.
QImage LoadBitmapResource(const QString& name, qreal devicePixelRatio);
// For the application's densest screen.
QImage LoadBitmapResource(const QString& name);
