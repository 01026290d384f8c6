#pragma once

#include <set>
#include <string>

namespace Shots {

/// Finds a button whose icon touches its caption: side by side on one row, they must keep a gap that a reader sees,
/// whatever the language makes of the caption's length.
class IconGapCheck {
public:
    /// Looks at the picture that is about to be taken under that name.
    void inspectScreen(const std::string& picture);

    std::set<std::string> problems() const { return problems_; }

private:
    std::set<std::string> problems_;
};

} // namespace Shots
