/*
 * Formats a removal result as one line of text, with flags as True or False; doubled braces print
 * single ones.
 */
#include "board/matching/TokenRemoveResult.h"

#include <fmt/format.h>

std::string TokenRemoveResult::toString() const {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    return fmt::format("{{success:{}, clearTargetsRemoved:{}, addsScore:{}, canRemoveClearTarget:{}}}", text(success),
                       clearTargetsRemoved, text(addsScore), text(canRemoveClearTarget));
}
