#pragma once

#include "meta/comics/ComicsTypes.h"
#include "platform/motion/Tween.h"
#include "platform/scene/SceneObject.h"
#include "shell/views/SortingLayer.h"

/// A story character: it slides onto the stage, steps forward to speak and back to listen.
class ComicsCharacterController : public Component {
public:
    using ShowComplete = Callback<ComicsCharacterController&>;

    static constexpr float tweenTime = 1;
    /// How far beyond its stage point a character waits.
    static constexpr float OFFSTAGE = 20;

    virtual void AwakeMove();
    /// Slides out, and destroys the character.
    virtual void Remove();
    virtual void Show(ShowComplete showed = {}, bool hideWithSlide = false);
    virtual void Hide(bool hideWithSlide = false);
    /// Takes an EmotionsType.
    virtual void ChangeEmotion(int emotionId);

    void SetLayer(int layer);
    void SetCustomLayer(int layer) { SetLayer(layer); }
    void SetDefaultLayer() { SetLayer(defaultLayer); }
    void SetFrontLayer() { SetLayer(frontLayer); }

    Color mainColor() const { return _mainColor; }
    void setMainColor(Color color);

    bool isOnLeft() const { return object().position().x < 0; }

    int defaultLayer = SortingLayer::Character;
    int frontLayer = SortingLayer::CharacterOnMenu;
    int positionIndex = 0;
    /// The stage point, in the world.
    Vec3 defaultPosition;
    int id = 0;
    bool isShowed = false;

    /// The figure draws its face from this.
    Event<int> emotionChanged;

protected:
    void brighten(Vec3 scale, ShowComplete showed, bool late = false);
    void dim(Vec3 scale);
    /// Like `brighten`, and moves in front of the other characters.
    void stepForward(Vec3 scale, ShowComplete showed, bool withSlide);
    /// Like `dim`, and moves back to `layer`; with a `slide`, it goes that far to the left first to make way.
    void stepBack(Vec3 scale, int layer, float slide);
    /// Starts that clip on the first animator at or below `figure`.
    static void trigger(const SceneObject& figure, std::string_view clip);

private:
    Tween fadeTo(Color color, float duration);
    void moveToLayer(int layer);

    Color _mainColor;
};
