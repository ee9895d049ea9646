// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// The errors of this layer. Nothing in the game catches them; TApplication shows the message
// of any that escapes an event handler and goes back to the event loop.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text file could not be opened, read or written ("File not found", "File access denied").
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A text is not a valid integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A bitmap resource is missing.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// The media player could not open or play its file.
class EMCIDeviceError : public Exception {
public:
    using Exception::Exception;
};

// The system could not give a timer ("Not enough timers available").
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};
