// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The lock a record's confirmation holds on a table file while it re-reads and saves it,
// so that games sharing the table never write over each other's records. It is an flock on
// a file `<table>.lock` beside the file that a save replaces, after following links, so
// every path to one table shares one lock; the lock ends with the process that holds it, so
// a game that died leaves no lock behind, whatever the file it left says.
//
// The name is opened once, without following a link and without waiting for anything, and
// only what that descriptor shows is trusted: a plain file of a lock's size. Anything else
// there is refused at once. A lock held by a running game is waited for, then refused. A
// folder that cannot take a lock is left to the save, which says why. While the lock is
// held, the temporary files that saves of the table left when their game ended are removed.
class TableLock {
    Q_DECLARE_TR_FUNCTIONS(TableLock)

public:
    // Takes the lock on tableName, waiting up to waitMs for another game to finish with
    // it; raises EInOutError when it cannot be had. Released when the object dies.
    TableLock(const QString& tableName, int waitMs);
    ~TableLock();
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    // The lock's file, opened and checked; -1 when the folder can take no lock.
    int openLock() const;
    bool stillNamed() const;
    [[noreturn]] void refuse(const QString& why) const;

    QString tableName_;
    QByteArray path_;
    int fd_ = -1;
};
