#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

/// A developer's aid for trying out a new set of art: it swaps the sprites of one texture for their namesakes of
/// another. A sprite called "winter.coin" is the "coin" of the texture "winter"; the game's own texture has no name.
class ImageReplacer final : public Component {
public:
    void Replace();

    std::vector<Sprite> NewSprites;
    /// The trees to search.
    std::vector<Ref<SceneObject>> roots;
    std::string TextureFrom;
    /// Whether the last run replaced anything.
    bool find = false;

private:
    void FindUsedSprites(SceneObject& target);
    bool TrySwap(Sprite& sprite, const SceneObject& user);
    void TryChangeObject(Sprite& sprite, const SceneObject& user);
    void TryChangeCollectionObject(std::vector<Sprite>& sprites, const SceneObject& user);
};
