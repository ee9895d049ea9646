#pragma once

#include <QString>

// Where the program's help file lies, as set when the program was built (the source tree's
// copy, or the installed one).
QString DefaultHelpFile();
