#include "shell/help_file.h"

#include <QCoreApplication>
#include <QDir>

QString defaultHelpFile()
{
    const QString built = QStringLiteral(SPARVIK_HELP_FILE);
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(built));
}
