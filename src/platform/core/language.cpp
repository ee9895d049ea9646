// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <array>

const QString Language::Finnish = QStringLiteral("fi");
const QString Language::English = QStringLiteral("en");
const QString Language::Swedish = QStringLiteral("sv");

namespace {

const QString Brazilian = QStringLiteral("pt_BR");

struct Spoken {
    QLocale::Language language;
    const char* name; // the catalogue's and the help file's
    const char* qtName; // Qt's catalogue's
};

// Norwegian ("no") is Bokmål to QLocale; Portugal's Portuguese is Qt's pt_PT.
constexpr std::array<Spoken, 13> SpokenLanguages{{
    {QLocale::Finnish, "fi", "fi"},
    {QLocale::English, "en", "en"},
    {QLocale::Swedish, "sv", "sv"},
    {QLocale::German, "de", "de"},
    {QLocale::French, "fr", "fr"},
    {QLocale::Spanish, "es", "es"},
    {QLocale::Italian, "it", "it"},
    {QLocale::Dutch, "nl", "nl"},
    {QLocale::Polish, "pl", "pl"},
    {QLocale::Portuguese, "pt", "pt_PT"},
    {QLocale::Estonian, "et", "et"},
    {QLocale::NorwegianBokmal, "nb", "nb"},
    {QLocale::Danish, "da", "da"},
}};

QString installed = Language::Finnish;
QPointer<QTranslator> game;
QPointer<QTranslator> qtTexts;
QPointer<QTranslator> qtTextGaps;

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

// QLocale gives a bare "pt" Brazil as its likely country, so Brazil counts only when the
// desktop names it ("pt_BR", "pt-BR", "pt-Latn-BR").
bool namesBrazil(const QString& uiLanguage)
{
    static const QRegularExpression subtags(QStringLiteral("[-_.@]"));
    return uiLanguage.split(subtags).mid(1).contains(QStringLiteral("BR"), Qt::CaseInsensitive);
}

// The name of Qt's catalogues for a language of ours.
QString qtNameOf(const QString& language)
{
    for (const Spoken& s : SpokenLanguages)
        if (language == QLatin1String(s.name))
            return QLatin1String(s.qtName);
    return language; // pt_BR
}

} // namespace

QStringList Language::all()
{
    QStringList names;
    for (const Spoken& s : SpokenLanguages) {
        names << QLatin1String(s.name);
        if (s.language == QLocale::Portuguese)
            names << Brazilian;
    }
    return names;
}

QString Language::choose(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        for (const Spoken& s : SpokenLanguages) {
            if (s.language != language)
                continue;
            if (language == QLocale::Portuguese && namesBrazil(name))
                return Brazilian;
            return QLatin1String(s.name);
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
    remove(qtTexts);
    remove(qtTextGaps);
    installed = language;
    // The game's own texts are Finnish: only the other languages have a catalogue.
    if (language != Finnish)
        game = load(QStringLiteral("sparvik_") + language, QStringLiteral(":/i18n"));
    const QString qtName = qtNameOf(language);
    // Qt ships most languages as qtbase_<lang>; a few, Swedish and Portugal's Portuguese
    // among them, only in the older catalogue of all its modules, which misses the help's
    // edit menu. The game carries what Qt lacks of the texts it shows, all of them for
    // Estonian and Bokmål; installed last, they fill the gaps.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    qtTexts = load(QStringLiteral("qtbase_") + qtName, folder);
    if (!qtTexts)
        qtTexts = load(QStringLiteral("qt_") + qtName, folder);
    qtTextGaps = load(QStringLiteral("qtbase_") + qtName, QStringLiteral(":/i18n"));
}

QString Language::current()
{
    return installed;
}
