// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

const QString Language::Finnish = QStringLiteral("fi");
const QString Language::English = QStringLiteral("en");
const QString Language::Swedish = QStringLiteral("sv");

namespace {

QString installed = Language::Finnish;
QPointer<QTranslator> game;
QPointer<QTranslator> toolkit;

void remove(QPointer<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Loads a catalogue; null when there is none to load.
QTranslator* load(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString Language::choose(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        switch (QLocale(name).language()) {
        case QLocale::Finnish: return Finnish;
        case QLocale::English: return English;
        case QLocale::Swedish: return Swedish;
        default: break;
        }
    }
    return Finnish;
}

QString Language::fromDesktop()
{
    return choose(QLocale::system().uiLanguages());
}

void Language::install(const QString& language)
{
    remove(game);
    remove(toolkit);
    installed = language;
    // The game's own texts are Finnish: only the other languages have a catalogue.
    if (language != Finnish)
        game = load(QStringLiteral("sparvik_") + language, QStringLiteral(":/i18n"));
    // Qt ships most languages as qtbase_<lang>; a few, Swedish among them, only in the
    // older catalogue of all its modules.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    toolkit = load(QStringLiteral("qtbase_") + language, folder);
    if (!toolkit)
        toolkit = load(QStringLiteral("qt_") + language, folder);
}

QString Language::current()
{
    return installed;
}
