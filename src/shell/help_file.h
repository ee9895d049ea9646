// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The absolute path of the program's help file in the language in use: the copy beside the
// program in the build tree, or the installed one. Needs the application object.
QString defaultHelpFile();
