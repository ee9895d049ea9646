// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class StagedFile;

// A text file of single-byte Windows-1252 text, with the run-time library's rules.
//
// Reading (Reset): a line ends at CR, and an LF right after the CR belongs to that line end;
// an LF on its own is an ordinary character. Ctrl-Z ends the file; text before it on its
// line is still a line. The last line needs no line end; an empty file has no lines.
// Only a regular file is read (a link to one is followed); a FIFO, device, socket or folder
// fails with "File access denied", and nothing waits for a writer. At most ReadCap bytes
// are read: a file longer than that reads as if it ended after its last line end within
// the cap, so lines past the cap are ignored, as lines past a table's tenth are.
//
// Writing (Rewrite): each WriteLn ends its line with CR LF. The text goes to a temporary
// file beside the target, which Close renames over the target, so a failed or interrupted
// save leaves the old file as it was; the target keeps its permissions and its owner. A
// target that is read-only, not a regular file, owned by someone this process cannot give
// the new file to, or whose folder refuses writing, fails at Rewrite with "File access denied".
// A file written to but never closed (an error on the way) is discarded.
//
// Every failure raises EInOutError: "File not found", "File access denied", "Disk full", ...
class TextFile {
public:
    // Ten table lines need a few hundred bytes; this is far above any table the game wrote,
    // and small enough that reading and showing it stays quick and within memory.
    static constexpr qsizetype ReadCap = 1024 * 1024;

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
    qsizetype capped();

    QString fileName_;
    int fd_ = -1;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qsizetype left_ = 0; // bytes the cap still lets in
    std::unique_ptr<StagedFile> out_; // while writing
};
