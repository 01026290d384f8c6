#pragma once

#include "meta/quests/HiddenQuestObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Match3Core::Map::Quest::UI {

/// The line of one hidden object in its quest's row.
class QuestTaskItemController final : public Component {
public:
    void Init(const HiddenQuestObject& task);
    void Complete();
    bool isDone() const { return doneImg->activeSelf(); }

    int id = 0;
    std::string type;
    /// For an object whose level has not been reached.
    Sprite blockImg;
    /// The picture of an object of that type that can be looked for.
    std::function<Sprite(const std::string& objectType)> openImg;
    Ref<Image> leftImage;
    Ref<Text> desc;
    Ref<SceneObject> doneImg;
};

} // namespace Match3Core::Map::Quest::UI
