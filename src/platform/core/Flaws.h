#pragma once

#include <set>
#include <string>

/// Faults of the content that the game plays through: a missing sprite, sound or text, or a text that leaves its box.
/// The tools and tests fail on them.
namespace Flaws {

void report(std::string description);

/// Those reported since the last call, each once.
std::set<std::string> take();

} // namespace Flaws
