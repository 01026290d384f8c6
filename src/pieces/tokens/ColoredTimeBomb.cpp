/*
 * Counts a piece's remaining turns down, shows the number on a label and raises an explosion event
 * when none are left. Both subTimer and freezeBomb change the count through setExplosionTurns,
 * which keeps number and label equal. They start the label's pulse or calm the bomb, while update
 * moves the pulse on frame by frame through `textAnimated`.
 */
#include "pieces/tokens/ColoredTimeBomb.h"

#include "pieces/effects/EffectManager.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "platform/ui/Text.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

namespace {
constexpr int WARNING_TURNS = 4;
constexpr float PULSE_SCALE = 1.4f;
} // namespace

void ColoredTimeBomb::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    // Without a count in the parameters, the piece keeps the one it had before it was recycled.
    setExplosionTurns(recycleParams.param.explosionTurns.value_or(_explosionTurns));
    interruptsFurtherActivation = false;
    bombIsAnimated = textAnimated = false;
    turnCountText->object().parent()->setScale(1);
}

void ColoredTimeBomb::setExplosionTurns(int turns) {
    _explosionTurns = turns;
    turnCountText->text = std::to_string(turns);
}

void ColoredTimeBomb::subTimer() {
    setExplosionTurns(_explosionTurns - 1);
    playAnimation(AnimationTriggerType::UpdateCount);
    if (_explosionTurns <= WARNING_TURNS)
        illuminateBomb();
    if (_explosionTurns <= 0)
        EventManager::TurnBombExplose();
}

void ColoredTimeBomb::illuminateBomb() {
    // The trigger fires once per warning, but the label pulses on each call: going from 5 to 4
    // does both, from 4 to 3 only pulses.
    if (!std::exchange(bombIsAnimated, true))
        playAnimation(AnimationTriggerType::Activate);
    textAnimated = true;
}

void ColoredTimeBomb::freezeBomb(int turnCount) {
    setExplosionTurns(_explosionTurns + turnCount);
    // 3 turns plus 5 make 8 and end the warning; 1 plus 2 make 3, and the bomb stays lit.
    if (_explosionTurns > WARNING_TURNS) {
        bombIsAnimated = false;
        object().setScale(1);
        resetAnimations();
    }
    playAnimation(AnimationTriggerType::UpdateCount);
}

void ColoredTimeBomb::update() {
    SolidToken::update();
    SceneObject& counter = *turnCountText->object().parent();
    counter.setScale(math::lerp(counter.localScale.x, textAnimated ? PULSE_SCALE : 1.f, Time::deltaTime * 20));
    // The lerp only creeps towards 1.4, so coming within 0.001 counts as the peak; from there the
    // label shrinks back to 1.
    if (PULSE_SCALE - counter.localScale.x < 0.001f)
        textAnimated = false;
}

void ColoredTimeBomb::_StartRemoveTween() {
    SolidToken::_StartRemoveTween();
    if (!isFlyingToGoal())
        invoke(&ColoredTimeBomb::RemoveAnimation, 0.15f);
}

void ColoredTimeBomb::RemoveAnimation() {
    object().setScale(0);
    manager<EffectManager>().AddSpecRemoveEffect(object().position(), color());
}

BasicToken* ColoredTimeBomb::CreateDublicateView(TokenParams param) {
    param.explosionTurns = _explosionTurns;
    return SolidToken::CreateDublicateView(param);
}

} // namespace Match3Core::Level::Tokens
