#pragma once

#include "platform/scene/SceneObject.h"

class Image;
class Text;

/// The cover that hides a scene change and swallows input meanwhile.
class SceneLoadController final : public Component {
public:
    /// Fades in, then calls `callback`, which loads the scene.
    void Show(OnComplete callback);
    void Hide(OnComplete callback = {}, bool animate = true);
    /// From `Show` until `Hide`: the scene is about to change.
    bool isCovering() const { return covering; }

    void SetAlpha(float alpha);
    void AnimateAlpha(float alpha);

    Ref<Image> background;
    Ref<Text> desc;
    /// Holds the cover longer, to look at it.
    bool debug = false;

private:
    void OnShowComplete();
    void OnHideComplete();

    OnComplete showComplete;
    OnComplete hideComplete;
    bool covering = false;
};
