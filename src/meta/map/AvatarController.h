#pragma once

#include "platform/ui/Image.h"

/// The player's picture on the map's marker.
class AvatarController final : public Component {
public:
    static constexpr float REST_Y = 75;

    /// The avatar that was created last.
    static inline Ref<AvatarController> current;

    /// The empty sprite gives the default picture.
    void SetAvatar(Sprite picture);
    void RemoveAvatar() { SetAvatar({}); }
    void Up();
    void Down();

    void awake() override;

    Sprite defaultImage;
    Ref<SceneObject> ImageContainer;
    Ref<Image> photo;
};
