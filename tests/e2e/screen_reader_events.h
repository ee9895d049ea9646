// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

// One event as a screen reader gets it from the accessibility bus, with what it would read
// of the object at that moment.
struct HeardEvent {
    QString type; // "object:state-changed:focused", "object:property-change:accessible-description"
    int detail1 = 0; // a state change: 1 set, 0 cleared
    QString name;
    QString role; // the bus's role name: "push button", "list item"
    QString description;
    // Of the window around the object (an alert, a dialog, a frame).
    QString windowName;
    QString windowRole;
    QString windowDescription;
};

// Listens on the accessibility bus of the session bus that DBUS_SESSION_BUS_ADDRESS names,
// as a screen reader does: focus, state and text changes, in the order they were sent. The
// events name what changed, not the new text, so a thread of its own reads the object as each
// arrives, as a screen reader does, before the game moves on.
class ScreenReaderEvents {
public:
    ScreenReaderEvents() = default;
    ~ScreenReaderEvents();
    ScreenReaderEvents(const ScreenReaderEvents&) = delete;
    ScreenReaderEvents& operator=(const ScreenReaderEvents&) = delete;

    bool start(QString* error);
    // Takes events in order until one matches, and returns it; none once the time is up.
    std::optional<HeardEvent> next(const std::function<bool(const HeardEvent&)>& wanted,
                                   std::chrono::milliseconds timeout);
    // Drops what has arrived so far.
    void skipPending();
    // Every event heard since the start.
    QList<HeardEvent> heard() const;

    static void received(const HeardEvent& event, void* listener);

private:
    // The listening thread: every call into the library happens there.
    void listen(std::promise<QString>& started);

    std::thread thread_;
    void* context_ = nullptr; // the thread's main context
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::deque<HeardEvent> pending_;
    QList<HeardEvent> heard_;
};
