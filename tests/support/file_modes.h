// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether this process reads files whose mode bits forbid it, as root with its capabilities
// does; the cases of a file the player cannot read skip then (they run again without them).
bool readsEveryFile();
