#pragma once

#include "platform/scene/SceneObject.h"

class Animator;
class Image;
class PlayField;
class Text;

enum class TaskType { ClearElements, Order, DropDown };

/// One goal in the HUD: its icon, and how many are still needed.
class TaskItem final : public Component {
public:
    /// Shows the new count after `delay`, or the mark at 0.
    void UpdateCount(int value, float delay = 0);
    void UpdateNeededCount(int value);
    /// Makes the pieces that serve this goal glow.
    void HighlightTargets();

    /// 0 for jelly, else the ingredient's kind or the order's.
    int itemId = 0;
    TaskType taskType = TaskType::ClearElements;
    Ref<PlayField> playField;

    Ref<Image> icon;
    Ref<SceneObject> complete;
    Ref<Text> count;
    Ref<Animator> anim;

private:
    void showCount(int value);

    int shown = 0;
};
