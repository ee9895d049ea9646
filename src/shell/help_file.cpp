#include "shell/help_file.h"

#include "platform/core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DefaultHelpFile()
{
    const QString built = QStringLiteral(SPARVIK_HELP_FILE);
    const QString finnish = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(built));
    const QString language = Language::Current();
    if (language == Language::Finnish)
        return finnish;
    // The other languages' help files stand beside the Finnish one: Sparvik_en.hlp.
    const QFileInfo info(finnish);
    return info.dir().filePath(info.completeBaseName() + u'_' + language + u'.' + info.suffix());
}
