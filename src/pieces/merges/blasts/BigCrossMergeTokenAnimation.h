#pragma once

#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

/// One piece's flight into a big cross: it draws back, then rushes in. The component removes itself on arrival.
class BigCrossMergeTokenAnimation final : public Component {
public:
    explicit BigCrossMergeTokenAnimation(BasicToken& piece) : token(piece) {}

    /// Both points are in the pieces' container.
    void StartAnimation(Vec3 target, Vec3 turningPoint);
    void update() override;

    Callback<BasicToken*> complete;

private:
    BasicToken& token;
    Vec3 targetPoint;
    Vec3 tempPoint;
    /// False while it draws back.
    bool animationOverPart = false;
    float currentLerpTime = 0;
};
