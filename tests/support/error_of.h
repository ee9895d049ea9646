// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exception.h"

#include <QString>

// The message of the platform's error that call raises; empty when it raises none.
template <typename Call> QString errorOf(Call call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}
