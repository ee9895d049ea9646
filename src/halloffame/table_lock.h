// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// The lock a record's confirmation holds on a table file while it re-reads and saves it,
// so that games sharing the table never write over each other's records. It stands beside
// the file that a save replaces, after following links, so every path to one table shares
// one lock.
//
// Only a plain, readable file of a lock's size (or nothing) is trusted under the lock's
// name: anything else is refused at once, before anything opens it, and so is a lock left
// by a game that has ended when it cannot be removed. A lock held by a running game is
// waited for, then refused. A lock left by a game that has ended is taken over. A folder
// that cannot take a lock is left to the save, which says why.
class TableLock {
    Q_DECLARE_TR_FUNCTIONS(TableLock)

public:
    // Takes the lock on tableName, waiting up to waitMs for another game to finish with
    // it; raises EInOutError when it cannot be had. Released when the object dies.
    TableLock(const QString& tableName, int waitMs);

private:
    // Raises the error for whatever stands under the name that no lock of ours can be.
    void inspect(const QString& path) const;
    bool holderHasEnded();
    bool removable() const;

    QString tableName_;
    QString path_;
    QLockFile lock_;
};
