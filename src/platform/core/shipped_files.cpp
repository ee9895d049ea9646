// SPDX-License-Identifier: GPL-3.0-or-later
#include "shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString find(const QString& name, const QString& installedFolder)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    // Existence is not checked here, so callers must cope with a missing file. cleanPath folds the
    // parent steps: "/opt/x/bin/../share/f" becomes "/opt/x/share/f".
    return QDir::cleanPath(program.filePath(installedFolder + QLatin1Char('/') + name));
}

} // namespace

QString shippedDataFile(const QString& name)
{
    return find(name, QStringLiteral(SPARVIK_DATA_FROM_PROGRAM));
}

QString shippedModule(const QString& name)
{
    return find(name, QStringLiteral(SPARVIK_MODULES_FROM_PROGRAM));
}
