#pragma once

#include <QString>

// The absolute path of the program's help file, as set when the program was built: the
// source tree's copy, or for the installed program its installed copy, set relative to the
// program's folder. Needs the application object.
QString defaultHelpFile();
