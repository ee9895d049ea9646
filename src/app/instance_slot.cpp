// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_slot.h"

#include "form_bounds.h"

#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* xConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

xcb_atom_t slotSelection(xcb_connection_t* connection, int slot)
{
    const QByteArray name = QStringLiteral("_SPARVIK_SLOT_%1").arg(slot).toLatin1();
    const auto reply = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    const auto reply =
        owned(xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

InstanceSlot::InstanceSlot()
{
    xcb_connection_t* connection = xConnection();
    if (!connection || xcb_connection_has_error(connection))
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    const xcb_window_t owner = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // Looking for a free slot and taking it is one step for every game on the display:
    // two games starting together never take the same one.
    xcb_grab_server(connection);
    int taken = -1;
    for (int slot = 0; slot < MaxSlots && taken < 0; ++slot) {
        const xcb_atom_t selection = slotSelection(connection, slot);
        if (selection == XCB_ATOM_NONE || selectionOwner(connection, selection) != XCB_WINDOW_NONE)
            continue;
        xcb_set_selection_owner(connection, owner, selection, XCB_CURRENT_TIME);
        if (selectionOwner(connection, selection) == owner)
            taken = slot;
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    if (taken >= 0)
        owner_ = owner;
    else
        xcb_destroy_window(connection, owner);
    index_ = taken >= 0 ? taken : MaxSlots - 1;
    // A display that could not be asked at all leaves the game alone at its places.
    if (xcb_connection_has_error(connection))
        index_ = 0;
    setPlaceOffset(Step * index_);
}

InstanceSlot::~InstanceSlot()
{
    setPlaceOffset({});
    if (xcb_connection_t* connection = xConnection(); connection && owner_ != 0) {
        xcb_destroy_window(connection, owner_);
        xcb_flush(connection);
    }
}
