#pragma once

#include "meta/quests/HiddenQuestObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Match3Core::Map::Quest {

/// The map's sprite of one hidden object. Tapped, it flies to the middle of the screen and on into the quest panel.
class HiddenQuestComponent final : public Component {
public:
    void start() override;
    void update() override;
    /// A touch that began on it has ended.
    void OnRelease();

    /// The task type that it fulfils.
    std::string type;
    /// Off while the map is blocked.
    bool item_enabled = true;
    Ref<SpriteRenderer> picture;
    /// Shown while it flies, when it is set.
    Sprite originSprite;
    /// Twinkles while the object can be tapped.
    Ref<SceneObject> glint;

private:
    void FlyToCentre();
    void FlyToPanel();
    void Arrive();

    bool finded = false;
    Ref<HiddenQuestObject> ho;
};

} // namespace Match3Core::Map::Quest

using Match3Core::Map::Quest::HiddenQuestComponent;
