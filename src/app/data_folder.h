// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

// The player's data folder, which start-up makes the working folder before anything else,
// so that the game finds its tables and its applause by their relative names.
//
// The folder is $XDG_DATA_HOME/sparvik, or ~/.local/share/sparvik when XDG_DATA_HOME is
// unset, empty or relative (the XDG rules ignore a relative one). Paths are kept as the
// environment's bytes, whatever their encoding. Missing first-run files (the three tables
// and claps.wav) are put there, each staged beside its place and committed in one step, so
// an interrupted copy leaves nothing half-written. A table is never overwritten, and a
// claps.wav only when it is a copy of ours cut short (the shipped file's first bytes and
// no more): any other sound there is the player's own and stays. A read-only folder is
// left untouched. What saves of a table left when their game ended is removed once the
// folder is entered.
class DataFolder {
public:
    // Problems go to `report`, one line each, "sparvik: " first.
    explicit DataFolder(std::FILE* report = stderr);

    // Makes the folder, fills it and enters it. False when the game cannot start: no
    // absolute XDG_DATA_HOME or HOME, or a folder that cannot be made or entered.
    bool enter();

private:
    bool locate();
    bool make() const;
    void putInPlace(const QByteArray& name, bool replaceCut) const;
    static void clearLeftovers(const QString& table);
    void say(const char* format, const char* a = "", const char* b = "") const;

    std::FILE* report_;
    QByteArray path_;
};
