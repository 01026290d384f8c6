#pragma once

#include <set>
#include <string>

namespace Shots {

/// Finds what covers a text, a count or a cell of the board that the player must read or touch: a graphic drawn over
/// it that is no part of it.
class OverlapCheck {
public:
    /// Looks at the picture that is about to be taken under that name.
    void inspectScreen(const std::string& picture);

    std::set<std::string> problems() const { return problems_; }

private:
    std::set<std::string> problems_;
};

} // namespace Shots
