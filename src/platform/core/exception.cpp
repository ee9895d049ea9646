// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"

#include <utility>

// utf8_ is made from message_, so message_ must stay declared first.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8())
{
}
