#pragma once

#include "shell/menus/StandartMenu.h"

class Image;
class Text;

/// Shows over everything while the player waits for a slow request.
class LongResponseAlert final : public StandartMenu {
public:
    void StartShowAnimation() override;
    void StartCloseAnimation() override;
    void CloseComplete() override;

    void awake() override;

    Ref<Image> image;
    Ref<Text> desc;
    /// Has the animator of the loading sweets.
    Ref<SceneObject> tokens;

private:
    void StopTweens();
};
