#pragma once

#include "platform/ui/Text.h"

namespace Match3Core::Map::Quest::UI {

/// The bubble and the arrow that point the player to the quest button.
class QuestTutorialController final : public Component {
public:
    /// Dims and blocks the map, until the panel next moves.
    void Show(const std::string& descriptionId);
    void Hide();

    bool isActive = false;
    Ref<Text> descriptionText;
    Ref<SceneObject> dialog;
    Ref<SceneObject> arrow;

private:
    void SetObjectsActive(bool active);
    void BounceArrow();
    void ShowComplete();

    std::optional<Vec2> arrowHome;
};

} // namespace Match3Core::Map::Quest::UI
