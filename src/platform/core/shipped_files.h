// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The files the program ships with, found from the program's own folder and never by a
// path of the build: beside the program (the build tree keeps them there), else in the
// installed tree's folders, relative to the program's, so that an installed tree works
// wherever it is put. Each gives the path of the first that exists, and the installed
// one when neither does. They need the application object.
QString shippedDataFile(const QString& name);
QString shippedModule(const QString& name);
