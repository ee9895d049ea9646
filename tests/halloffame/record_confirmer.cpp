// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "high_score_table.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <cstdio>

// A game that confirms records one after another: for each score, the table is shown and,
// when the score beats its tenth place, the entry is confirmed under the given name.
// Usage: record_confirmer TABLE NAME SCORE...
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    THiScore table(nullptr);
    table.SetFileName(args.at(1));
    table.EditNimi->setText(args.at(2));
    try {
        for (const QString& text : args.mid(3)) {
            const int score = text.toInt();
            table.LoadScores();
            if (score > table.LowestScore()) {
                table.BeginEntry(table.PlaceOf(score), score);
                table.ButtonOKClick(table.ButtonOK);
            }
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
