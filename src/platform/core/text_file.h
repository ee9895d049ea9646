#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

// A text file of single-byte Windows-1252 text, with the run-time library's rules.
//
// Reading (Reset): a line ends at CR, and an LF right after the CR belongs to that line end;
// an LF on its own is an ordinary character. Ctrl-Z ends the file; text before it on its
// line is still a line. The last line needs no line end; an empty file has no lines.
//
// Writing (Rewrite): each WriteLn ends its line with CR LF. The text goes to a temporary
// file beside the target, which Close renames over the target, so a failed or interrupted
// save leaves the old file as it was; the target keeps its permissions. A target that is
// read-only, or whose folder refuses writing, fails at Rewrite with "File access denied".
// A file written to but never closed (an error on the way) is discarded.
//
// Every failure raises EInOutError: "File not found", "File access denied", "Disk full", ...
class TextFile {
public:
    explicit TextFile(QString fileName);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void Reset();
    void Rewrite();
    void Close();

    bool Eof();
    QString ReadLn();
    void WriteLn(const QString& text);

private:
    int peek();

    QString fileName_;
    int fd_ = -1;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    std::unique_ptr<QSaveFile> out_;
};
