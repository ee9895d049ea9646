#pragma once

#include <QString>

// The absolute path of the program's help file: the copy beside the program in the build
// tree, or the installed one. Needs the application object.
QString defaultHelpFile();
