/*
 * Gathers descriptions in a set, so a repeat is dropped and a new one also goes to the debug log;
 * take() empties the set, after which the same description counts as new again.
 */
#include "platform/core/Flaws.h"

#include "platform/core/Log.h"

namespace Flaws {
namespace {
std::set<std::string> reported;
}

void report(std::string description) {
    if (const auto [flaw, isNew] = reported.insert(std::move(description)); isNew)
        Log::debug("{}", *flaw);
}

std::set<std::string> take() {
    return std::exchange(reported, {});
}

} // namespace Flaws
