// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of a long soak test: a total (from the environment variable, else the default)
// cut into runs of perRow, each with a seed of its own, so that a long soak reports where
// it broke and no single test function runs too long. Columns: "seed" (quint32) and
// countColumn (int); SPARVIK_SOAK_SEED moves the first seed.
void addSoakRows(const char* countColumn, const char* unit, const char* totalVariable, int defaultTotal, int perRow);
