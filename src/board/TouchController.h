#pragma once

#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

class PlayField;

enum class SwipeDirection { Up, Down, Left, Right };

/// Turns the pointer into taps and swipes on pieces. It sits on the board's object.
class TouchController final : public Component {
public:
    /// Stops everything, `onUpdate` included.
    static inline bool pause = false;

    bool touchEnabled() const { return _touchEnabled; }
    /// Also ends the press in progress.
    void SwitchTouchEnabled(bool val);

    void awake() override;
    void update() override;

    /// Every frame, also while touch is switched off.
    Event<> onUpdate;
    /// Every release, with its world position.
    Event<Vec3> click;
    Event<BasicToken&> objectClicked;
    Event<BasicToken&, SwipeDirection> objectMoved;

private:
    void press(Vec3 position);
    void drag(Vec3 position);
    void release(Vec3 position);
    BasicToken* tokenAt(Vec3 position) const;
    BasicToken* pieceInCellAt(Vec3 position) const;

    PlayField* _playField = nullptr;
    bool _touchEnabled = true;
    Vec3 _startPosition;
    /// The piece under a press that has not yet become a swipe.
    BasicToken* _swipeObject = nullptr;
};
