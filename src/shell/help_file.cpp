// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_file.h"

#include "language.h"
#include "shipped_files.h"

QString defaultHelpFile()
{
    // The other languages' help files stand beside the Finnish one: Sparvik_en.hlp.
    const QString language = Language::current();
    return shippedDataFile(language == Language::Finnish ? QStringLiteral("Sparvik.hlp")
                                                         : QStringLiteral("Sparvik_%1.hlp").arg(language));
}
