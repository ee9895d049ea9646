// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The language the game speaks. Finnish is the language its texts are written in; the others
// come from catalogues. Qt's own texts (edit menus, dialog buttons) follow the same choice
// from Qt's catalogues, or from the game's own for a language that Qt lacks.
class Language {
public:
    static const QString Finnish;
    static const QString English;
    static const QString Swedish;

    // Every language the game speaks, by its catalogue's name ("de", "pt_BR"); Finnish first.
    static QStringList all();

    // The first of the desktop's UI languages (most wanted first) that the game has;
    // Finnish when none is, and for the C locale. Portuguese is Portugal's unless the
    // desktop names Brazil.
    static QString choose(const QStringList& uiLanguages);
    // The choice for this desktop, from QLocale's UI languages (which follow LANGUAGE,
    // LC_ALL, LC_MESSAGES and LANG).
    static QString fromDesktop();

    // Puts the catalogues of the language in place, replacing those of an earlier call.
    // A catalogue of Qt's that neither the system nor the game has leaves Qt's texts as
    // they are.
    static void install(const QString& language);

    // The language installed last; Finnish before any.
    static QString current();
};
