// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <cstdint>

// A place of its own for each game running on one X display: the first game keeps the
// designed places, every further one stands a step right of and below the one before, so
// that a second game never opens exactly over the first. A slot is a selection on the
// display that the game owns through a window of its own: the display names it, however
// DISPLAY spells it, and the X server gives it up when the game ends, however it ends.
// Nothing on disk takes part. Every window's place stands this slot's offset from its
// designed place while the slot is held (setPlaceOffset). Under Wayland, and on other
// window systems, the game takes no slot.
class InstanceSlot {
public:
    static constexpr int MaxSlots = 8;
    static constexpr QPoint Step{32, 32};

    // Takes the first free slot on the application's X display. With every slot held the
    // game stands in the last one; where no slot can be taken, in the first.
    InstanceSlot();
    ~InstanceSlot();
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    int index() const { return index_; }

private:
    std::uint32_t owner_ = 0; // the window owning the slot's selection, if any
    int index_ = 0;
};
