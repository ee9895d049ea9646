// SPDX-License-Identifier: GPL-3.0-or-later
// The library's headers first: they use names that Qt's headers define as macros.
#include <atspi/atspi.h>

#include "screen_reader_events.h"

#include "wait_until.h"

namespace {

const char* const EventTypes[] = {"object:state-changed:focused", "object:state-changed:checked",
                                  "object:property-change:accessible-name",
                                  "object:property-change:accessible-description"};

QString taken(gchar* text)
{
    const QString copy = QString::fromUtf8(text ? text : "");
    g_free(text);
    return copy;
}

void describe(AtspiAccessible* object, QString* name, QString* role, QString* description)
{
    *name = taken(atspi_accessible_get_name(object, nullptr));
    *role = taken(atspi_accessible_get_role_name(object, nullptr));
    if (description)
        *description = taken(atspi_accessible_get_description(object, nullptr));
}

void onEvent(AtspiEvent* event, void* listener)
{
    HeardEvent heard;
    heard.type = QString::fromUtf8(event->type);
    heard.detail1 = event->detail1;
    if (event->source) {
        describe(event->source, &heard.name, &heard.role, &heard.description);
        if (heard.type.endsWith(QLatin1String(":focused"))) {
            AtspiAccessible* window = g_object_ref(event->source);
            for (int up = 0; up < 20; ++up) {
                const AtspiRole role = atspi_accessible_get_role(window, nullptr);
                if (role == ATSPI_ROLE_ALERT || role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_FRAME
                    || role == ATSPI_ROLE_WINDOW)
                    break;
                AtspiAccessible* parent = atspi_accessible_get_parent(window, nullptr);
                if (!parent)
                    break;
                g_object_unref(window);
                window = parent;
            }
            describe(window, &heard.windowName, &heard.windowRole, &heard.windowDescription);
            g_object_unref(window);
        }
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
    ScreenReaderEvents::received(heard, listener);
}

} // namespace

ScreenReaderEvents::~ScreenReaderEvents()
{
    if (!thread_.joinable())
        return;
    stopping_ = true;
    g_main_context_wakeup(static_cast<GMainContext*>(context_));
    thread_.join();
    g_main_context_unref(static_cast<GMainContext*>(context_));
}

bool ScreenReaderEvents::start(QString* error)
{
    context_ = g_main_context_new();
    std::promise<QString> started;
    std::future<QString> result = started.get_future();
    thread_ = std::thread([this, &started] { listen(started); });
    *error = result.get();
    return error->isEmpty();
}

void ScreenReaderEvents::listen(std::promise<QString>& started)
{
    // A context of the thread's own: the test's event loop holds the default one.
    auto* context = static_cast<GMainContext*>(context_);
    g_main_context_push_thread_default(context);
    if (atspi_init() > 1) {
        started.set_value(QStringLiteral("no accessibility bus"));
        g_main_context_pop_thread_default(context);
        return;
    }
    atspi_set_main_context(context);
    // A game that is busy for a moment (the pause before a game starts) still answers.
    atspi_set_timeout(10000, 20000);
    AtspiEventListener* listener = atspi_event_listener_new(onEvent, this, nullptr);
    QString error;
    for (const char* type : EventTypes) {
        GError* failure = nullptr;
        if (!atspi_event_listener_register(listener, type, &failure) && error.isEmpty())
            error = QStringLiteral("cannot listen to %1: %2")
                        .arg(QLatin1String(type), QString::fromUtf8(failure ? failure->message : ""));
        g_clear_error(&failure);
    }
    const bool listening = error.isEmpty();
    started.set_value(error);
    while (listening && !stopping_)
        g_main_context_iteration(context, TRUE);
    for (const char* type : EventTypes)
        atspi_event_listener_deregister(listener, type, nullptr);
    g_object_unref(listener);
    atspi_exit();
    g_main_context_pop_thread_default(context);
}

void ScreenReaderEvents::received(const HeardEvent& event, void* listener)
{
    auto* self = static_cast<ScreenReaderEvents*>(listener);
    const std::lock_guard lock(self->mutex_);
    self->pending_.push_back(event);
    self->heard_.append(event);
}

QList<HeardEvent> ScreenReaderEvents::heard() const
{
    const std::lock_guard lock(mutex_);
    return heard_;
}

std::optional<HeardEvent> ScreenReaderEvents::next(const std::function<bool(const HeardEvent&)>& wanted,
                                                   std::chrono::milliseconds timeout)
{
    std::optional<HeardEvent> found;
    waitUntil(
        [&] {
            const std::lock_guard lock(mutex_);
            while (!pending_.empty() && !found) {
                if (wanted(pending_.front()))
                    found = pending_.front();
                pending_.pop_front();
            }
            return found.has_value();
        },
        timeout, std::chrono::milliseconds(5));
    return found;
}

void ScreenReaderEvents::skipPending()
{
    const std::lock_guard lock(mutex_);
    pending_.clear();
}
