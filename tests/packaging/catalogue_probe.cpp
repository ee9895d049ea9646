// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Compares the catalogues linked into this program with the files in FOLDER that lrelease
// wrote: the same names, and each one byte for byte.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: catalogue_probe FOLDER\n", stderr);
        return 2;
    }
    const QDir written(QString::fromLocal8Bit(argv[1]));
    const QStringList embedded = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name);
    const QStringList files = written.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    int faults = 0;
    if (embedded.isEmpty() || embedded != files) {
        std::printf("embedded: %s\nwritten:  %s\n", qPrintable(embedded.join(u' ')), qPrintable(files.join(u' ')));
        ++faults;
    }
    for (const QString& name : embedded) {
        const QByteArray carried = contentsOf(QStringLiteral(":/i18n/") + name);
        const QByteArray onDisk = contentsOf(written.filePath(name));
        if (carried.isEmpty() || carried != onDisk) {
            std::printf("%s: %lld bytes embedded, %lld written, %s\n", qPrintable(name),
                        static_cast<long long>(carried.size()), static_cast<long long>(onDisk.size()),
                        carried.isEmpty() ? "empty" : "not the same bytes");
            ++faults;
        }
    }
    if (faults == 0)
        std::printf("%lld catalogues embedded as written\n", static_cast<long long>(embedded.size()));
    return faults == 0 ? 0 : 1;
}
