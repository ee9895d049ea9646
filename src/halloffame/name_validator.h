#pragma once

#include <QValidator>

// Keeps a name field to what a table file can hold: no "|" (the field separator), no
// control character (CR, LF, Ctrl-Z, Tab and the like) and nothing outside the file's code
// page. A refused character that is typed does nothing; pasted text loses such characters
// and keeps the rest.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
