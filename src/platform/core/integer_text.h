// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Integer text conversions. StrToInt takes a decimal integer with an
// optional sign after any leading blanks, within 32 bits; anything else raises
// EConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
QString IntToStr(int value);
