// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_mode.h"

const std::array<GameModeInfo, 3>& gameModes()
{
    // Built on the first call and shared afterwards. The entries must stay in Tag order, because
    // gameModeInfo finds them by position.
    static const std::array<GameModeInfo, 3> modes{{
        {GameMode::Speedy, QStringLiteral("Speedy"), QStringLiteral("hiscrs.kvx"),
         QStringLiteral("Hall of Fame - Speedy"), 600},
        {GameMode::Memory, QStringLiteral("Memory"), QStringLiteral("himemo.kvx"),
         QStringLiteral("Hall of Fame - Memory"), 800},
        {GameMode::Twisted, QStringLiteral("Twisted"), QStringLiteral("hitwis.kvx"),
         QStringLiteral("Hall of Fame - Twisted"), 600},
    }};
    return modes;
}

GameMode gameModeOf(int tag)
{
    // This range test needs the Tags to stay consecutive: 3 gives Twisted, 4 and -1 give None.
    return tag >= tagOf(GameMode::Speedy) && tag <= tagOf(GameMode::Twisted) ? static_cast<GameMode>(tag)
                                                                             : GameMode::None;
}

const GameModeInfo& gameModeInfo(GameMode mode)
{
    // Memory, Tag 2, reads index 1. None would give -1, which operator[] does not check.
    return gameModes()[tagOf(mode) - 1];
}
