/*
 * Keeps one Kits, built on first use, emptied by StaticReset.
 */
#include "platform/sdk/Kits.h"

#include "platform/core/StaticReset.h"

namespace {
const StaticReset reset([] { kits() = {}; });
}

Kits& kits() {
    static Kits handedIn;
    return handedIn;
}
