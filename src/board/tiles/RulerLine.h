#pragma once

#include "platform/scene/SceneObject.h"

/// Plays a row of blend shapes in turn, raising each while it lowers the one before.
class RulerLine final : public Component {
public:
    static constexpr float FULL_WEIGHT = 100;

    /// `setWeight` takes a shape's index and its weight, from 0 to `FULL_WEIGHT`.
    RulerLine(int shapeCount, Callback<int, int> setWeight)
        : _maxIndex(shapeCount - 1), _setWeight(std::move(setWeight)) {}

    void awake() override { _currentIndex = startIndex; }
    void onEnable() override { animate = true; }
    void update() override;

    /// The weight added in each frame.
    float speed = 20;
    int startIndex = 0;
    bool cycle = false;
    bool animate = false;

private:
    int _maxIndex;
    Callback<int, int> _setWeight;
    int _currentIndex = 0;
    float _currentBlendShapeValue = 0;
};
