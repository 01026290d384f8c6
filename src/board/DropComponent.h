#pragma once

#include "board/model/DropStep.h"
#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

class PlaneClip;

/// Animates the fall of the solid piece on its object along the path that gravity recorded. It is enabled only while
/// the piece falls or bounces.
class DropComponent final : public Component {
public:
    /// Takes the steps out of `targets`.
    void animateDrop(DropPath& targets);
    /// Stops now, and reports the fall if that is still due.
    void EndDrop();
    /// Stops now and reports nothing.
    void cancel();

    void awake() override;
    void update() override;

    /// Once for each fall, at the first touchdown on its last cell.
    Event<> onDropAnimationComplete;

private:
    void startDropping();
    void enterPortal();
    void leavePortal();
    void complete();
    void UpdatePhysics();
    void fadeIn();
    void land();
    void followLine();
    void stop();
    /// Lifts the mask of a new piece once it is wholly inside the board, and at the latest when it rests or jumps
    /// through a portal.
    void unmaskInside();

    SolidToken* _token = nullptr;
    /// The piece's mask, looked up once a fall: a piece gets one when it is first made masked, and keeps it.
    PlaneClip* _mask = nullptr;
    DropPath _targets;
    std::size_t _nextStep = 0;
    /// The wave of the current step plus one.
    int _iteration = 0;
    bool _completionDue = false;
    /// A step is under way; otherwise the piece only bounces.
    bool _isDropping = false;
    bool _isOnGround = false;
    bool _fadingIn = false;
    /// Downwards.
    float _speed = 0;
    float _tokenY = 0;
    Vec2 _start;
    Vec2 _target;
    /// The copy that sinks into a portal's entrance while the piece rises out of its exit.
    BasicToken* _tokenDublicateView = nullptr;
    Vec3 _portalShift;
};
