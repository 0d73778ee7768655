#include "base/rollback.h"

Rollback::~Rollback()
{
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        (*step)();
    }
}
