// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_size_limit.h"

// SIGXFSZ is ignored before the soft limit drops, because its default action would end the process
// instead of letting the write fail; the destructor undoes both in reverse.
FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}
