/*
 * Keeps the functions that StaticReset objects hand over as they are constructed, and runs them in
 * that order.
 */
#include "platform/core/StaticReset.h"

#include <vector>

namespace {

std::vector<void (*)()>& resets() {
    // Local, so that the list exists when the first StaticReset registers, whichever .cpp file is
    // initialised first.
    static std::vector<void (*)()> all;
    return all;
}

} // namespace

StaticReset::StaticReset(void (*reset)()) {
    resets().push_back(reset);
}

void StaticReset::runAll() {
    for (const auto reset : resets())
        reset();
}
