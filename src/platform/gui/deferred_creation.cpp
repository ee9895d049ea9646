// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_creation.h"

namespace {

DeferredCreation* current = nullptr;

} // namespace

DeferredCreation::DeferredCreation() : outer_(current)
{
    current = this;
}

DeferredCreation::~DeferredCreation()
{
    if (current == this)
        current = outer_;
}

void DeferredCreation::finish()
{
    if (current == this)
        current = outer_;
    // Taken out first: work that gives more work sees it run at once.
    const std::vector<std::function<void()>> work = std::move(work_);
    work_.clear();
    for (const std::function<void()>& step : work)
        step();
}

void DeferredCreation::later(std::function<void()> work)
{
    if (current)
        current->work_.push_back(std::move(work));
    else
        work();
}
