// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/soak_rows.h"

#include <QTest>
#include <algorithm>

// Splits total into rows of at most perRow, which must be positive: 250 by 100 gives counts 100,
// 100 and 50, with seeds 1, 101 and 201 by default. A missing, unreadable or non-positive total
// variable selects defaultTotal.
void addSoakRows(const char* countColumn, const char* unit, const char* totalVariable, int defaultTotal, int perRow)
{
    const int total =
        qEnvironmentVariableIntValue(totalVariable) > 0 ? qEnvironmentVariableIntValue(totalVariable) : defaultTotal;
    const quint32 seed =
        qEnvironmentVariableIsSet("SPARVIK_SOAK_SEED") ? quint32(qEnvironmentVariableIntValue("SPARVIK_SOAK_SEED")) : 1;
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>(countColumn);
    for (int first = 0; first < total; first += perRow)
        QTest::addRow("seed %u, %s %d to %d", seed + first, unit, first + 1, std::min(total, first + perRow))
            << seed + first << std::min(perRow, total - first);
}
