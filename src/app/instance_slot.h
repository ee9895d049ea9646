// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QPoint>

#include <memory>

// A place of its own for each game running on one display: the first game keeps the
// designed places, every further one stands a step right of and below the one before, so
// that a second game never opens exactly over the first. Held until the game ends; a slot
// whose game died is taken over. Every window's place stands this slot's offset from its
// designed place while the slot is held (setPlaceOffset).
class InstanceSlot {
public:
    static constexpr int MaxSlots = 8;
    static constexpr QPoint Step{32, 32};

    // Takes the first free slot for the display the application is on. With every slot
    // held the game stands in the last one; without a runtime folder, in the first.
    InstanceSlot();
    ~InstanceSlot();
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    int index() const { return index_; }

private:
    std::unique_ptr<QLockFile> lock_;
    int index_ = 0;
};
