// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Keeps a name field to what a table file can hold: no "|" (the field separator), no
// control character (CR, LF, Ctrl-Z, Tab and the like) and nothing outside the file's code
// page. A letter outside it becomes its nearest letter inside it as it is typed or pasted
// (ł → l, č → c, ő → ö), so the field shows what will be stored. A character with no near
// letter that is typed does nothing, and neither does a command chord (Alt, Super or Hyper
// with a key); pasted text loses such characters and keeps the rest.
class NameValidator : public QValidator {
    Q_OBJECT

public:
    // Watches the keys typed into the field that it validates, its parent.
    explicit NameValidator(QObject* field);

    State validate(QString& input, int& pos) const override;

protected:
    // A refused character is swallowed before the field sees it: the field would otherwise
    // replace a selection with it and then lose it, erasing the selected text.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
