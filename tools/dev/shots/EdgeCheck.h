#pragma once

#include <set>
#include <string>

namespace Shots {

/// Finds a button, a count or a text of the interface that the edge of the screen cuts: the part of it that the
/// player needs is drawn partly beyond the screen. What lies wholly beyond is put away, and not looked at.
class EdgeCheck {
public:
    /// Looks at the picture that is about to be taken under that name.
    void inspectScreen(const std::string& picture);

    std::set<std::string> problems() const { return problems_; }

private:
    std::set<std::string> problems_;
};

} // namespace Shots
