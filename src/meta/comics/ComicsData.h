#pragma once

#include "platform/core/Json.h"

#include <vector>

namespace Match3Core::Menu::Comics {

// The readers throw on a malformed entry.

/// A character's place on the stage.
struct CharData {
    static CharData fromObject(const Json& obj);

    int position;
    int charId;
};

/// One line of a dialogue.
struct DialogData {
    static DialogData fromObject(const Json& obj);

    int charId;
    int emotion;
    std::string speachId;
    bool directed;
};

struct ComicsData {
    static ComicsData fromObject(const Json& obj);

    std::vector<CharData> charsData;
    std::vector<DialogData> dialogData;
};

} // namespace Match3Core::Menu::Comics
