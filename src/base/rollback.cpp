#include "base/rollback.h"

Rollback::~Rollback()
{
    run();
}

void Rollback::run()
{
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        (*step)();
    }
    steps_.clear();
}
