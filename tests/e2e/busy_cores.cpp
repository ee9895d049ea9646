// SPDX-License-Identifier: GPL-3.0-or-later
#include "busy_cores.h"

#include <sched.h>

BusyCores::BusyCores()
{
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    for (int i = 0; i < count; ++i)
        threads_.emplace_back([this] {
            while (!stop_.load(std::memory_order_relaxed)) { }
        });
}

BusyCores::~BusyCores()
{
    stop_ = true;
    for (std::thread& thread : threads_)
        thread.join();
}
