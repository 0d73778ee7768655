/*
 * Runs the stored undo steps in the chosen order and then forgets them, so that none runs twice.
 */
#include "base/rollback.h"

#include <ranges>

Rollback::~Rollback()
{
    run();
}

void Rollback::run()
{
    if (order_ == Order::as_taken) {
        for (const auto& step : steps_) {
            step();
        }
    } else {
        for (const auto& step : std::views::reverse(steps_)) {
            step();
        }
    }
    steps_.clear();
}
