// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <array>

class ProgramRun;

// What the three table files of a run must hold, kept apart from the game: a record is
// placed against the file as it stands when it is confirmed, and only when it beats the
// tenth score. A second instance can save into the same folder.
class RecordFiles {
public:
    // Modes 1 "Speedy", 2 "Memory", 3 "Twisted"; every file starts as the first run has it.
    explicit RecordFiles(const ProgramRun& run);

    static QString fileOf(int mode);
    int tenth(int mode) const { return rows_[mode - 1].last().second; }
    const QList<QPair<QByteArray, int>>& rows(int mode) const { return rows_[mode - 1]; }

    // A record confirmed in this mode's table.
    void confirm(int mode, const QString& name, int score);
    // Another game on the same folder saves a record, as it does: through a table of its own.
    void saveByAnotherGame(int mode, const QString& name, int score);
    // The first file that differs from what it must hold, described; empty when none does.
    QString differences() const;

private:
    const ProgramRun& run_;
    std::array<QList<QPair<QByteArray, int>>, 3> rows_;
};
