#include "shell/help_file.h"

#include "platform/core/shipped_files.h"

QString defaultHelpFile()
{
    return shippedDataFile(QStringLiteral("Sparvik.hlp"));
}
