#include "shell/help_file.h"

QString DefaultHelpFile()
{
    return QStringLiteral(SPARVIK_HELP_FILE);
}
