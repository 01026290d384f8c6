#pragma once

#include <vector>

namespace Match3Core::Level::Tokens {
class BasicToken;
class ElementToClear;
class SolidToken;
} // namespace Match3Core::Level::Tokens

using Match3Core::Level::Tokens::BasicToken;
using Match3Core::Level::Tokens::ElementToClear;
using Match3Core::Level::Tokens::SolidToken;

/// Pieces keep their address until their scene ends, so whatever ends with the scene points at them directly.
using TokenList = std::vector<BasicToken*>;
