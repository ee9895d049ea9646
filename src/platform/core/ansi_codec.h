// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Single-byte text in the Windows-1252 code page, the code page of the table files and of
// the key names. Every byte decodes to one character and encodes back to the same byte.

QString fromAnsi(const QByteArray& bytes);

// A character the code page cannot hold becomes "?" (a codec library's Ctrl-Z would end
// a text file).
QByteArray toAnsi(const QString& text);

bool isAnsiRepresentable(QChar c);
