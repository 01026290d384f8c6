#pragma once

#include "dev/lint/Names.h"

#include <map>
#include <set>

namespace Lint {

/// C++ files by their paths.
using Sources = std::map<std::string, std::string>;

/// Every file below `folder`. Throws when it is not there.
Sources readSources(const std::string& folder);

/// The names that the code spells out whole:
/// - a text, as the argument of a look-up or as a caption "%id%";
/// - a sprite, wherever a parameter, field or list that is a Sprite, or is called "sprite", takes a literal;
/// - a sound, as a constant of SoundType that is used or a literal that is played.
/// A name that is put together, or that reaches its use by a detour, is left to the tours of `shots`.
Names scanSources(const Sources& sources);

/// The contents of every string literal.
std::set<std::string> literalsOf(const Sources& sources);

} // namespace Lint
