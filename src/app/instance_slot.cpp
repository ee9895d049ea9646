// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_slot.h"

#include "form_bounds.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The display as a file name: ":0" and ":0.0" are one X display; anything else that a
// display name may hold becomes "_", so it never reaches outside the folder.
QString displayKey()
{
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    QString name = qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    if (!wayland)
        name.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return (wayland ? QStringLiteral("wayland-") : QStringLiteral("x11-")) + name;
}

} // namespace

InstanceSlot::InstanceSlot()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty()) {
        index_ = MaxSlots - 1;
        for (int slot = 0; slot < MaxSlots; ++slot) {
            auto lock = std::make_unique<QLockFile>(
                QDir(folder).filePath(QStringLiteral("sparvik-%1-%2.lock").arg(displayKey()).arg(slot)));
            // Only a running game holds a slot: never given up for its age.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                lock_ = std::move(lock);
                index_ = slot;
                break;
            }
        }
    }
    setPlaceOffset(Step * index_);
}

InstanceSlot::~InstanceSlot()
{
    setPlaceOffset({});
}
