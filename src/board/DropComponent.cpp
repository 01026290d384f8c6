/*
 * Moves a falling piece frame by frame through a list of steps, with gravity, stretch, bounces and
 * portal jumps. animateDrop takes the path and startDropping picks the next step that moves the
 * piece; update then advances speed and height until land snaps the piece to its cell and asks for
 * the next step. The fall is reported when the steps run out, while the bounce may go on until it
 * is slow enough for stop.
 */
#include "board/DropComponent.h"

#include "level/LevelConfig.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/render/PlaneClip.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

/// The fall was tuned for an animation duration of 0.15 s, and keeps pace with any other.
constexpr float STEP_TIME = Time::deltaTime * 0.15f / LevelConfig::animationDuration;
constexpr float TABLET_MAX_SPEED = 24;
constexpr float FADE_IN_RATE = 35;
constexpr float STRETCH_AT_MAX_SPEED = 0.4f;

} // namespace

void DropComponent::awake() {
    _token = object().get<SolidToken>();
    if (!AspectRatioUtil::isPhone)
        LevelConfig::MAX_TOKEN_SPEED = TABLET_MAX_SPEED;
    setEnabled(false);
}

void DropComponent::animateDrop(DropPath& targets) {
    _targets.swap(targets);
    targets.clear();
    _nextStep = 0;
    // Set before startDropping, which reports at once when no step moves the piece.
    _completionDue = true;
    _isOnGround = false;
    _speed = 0;
    _target = _token->position();
    _mask = object().get<PlaneClip>();
    startDropping();
}

void DropComponent::EndDrop() {
    if (!enabled())
        return;
    // Stopping comes first, so that a listener may start a new fall without having it switched off
    // here.
    stop();
    complete();
}

void DropComponent::cancel() {
    _completionDue = false;
    _fadingIn = false;
    _isDropping = false;
    leavePortal();
    setEnabled(false);
}

void DropComponent::startDropping() {
    while (_nextStep < _targets.size()) {
        const DropStep& step = _targets[_nextStep++];
        _token->touchEnabled = false;
        // land compares this with the next step's wave: after wave 2 it is 3, so a step of wave 3
        // continues the fall at full speed, while one of wave 5 begins with a bounce.
        _iteration = step.wave + 1;
        // A fall out of a portal starts one cell above the exit: for an exit at (4, 5), at the
        // place of cell (4, 4).
        _start = step.portal ? Vec2(BasicToken::cellPosition({step.x, step.y - 1})) : _target;
        _target = BasicToken::cellPosition({step.x, step.y});
        if (Vec2(_token->position()) == _target)
            continue;

        if (step.visible && !_token->visible) {
            _token->visible = true;
            _fadingIn = true;
        }
        if (step.portal)
            enterPortal();
        _tokenY = _token->position().y;
        _isDropping = true;
        setEnabled(true);
        return;
    }
    unmaskInside();
    complete();
}

void DropComponent::enterPortal() {
    const Vec3 entrance = _token->position();
    const Vec3 aboveExit(_start, 0);
    _tokenDublicateView = _token->CreateDublicateView();
    _tokenDublicateView->setPosition(entrance);
    _portalShift = aboveExit - entrance;
    _fadingIn = false;
    _token->setAlpha(0);
    _token->setPosition(aboveExit);
    unmaskInside();
}

void DropComponent::leavePortal() {
    if (!std::exchange(_tokenDublicateView, nullptr))
        return;
    _token->RemoveDublicateView();
    _token->setAlpha(1);
}

void DropComponent::complete() {
    if (std::exchange(_completionDue, false))
        onDropAnimationComplete();
}

void DropComponent::update() {
    if (_fadingIn)
        fadeIn();
    UpdatePhysics();

    if (_tokenY > _target.y) {
        _isOnGround = false;
        followLine();
    } else {
        land();
    }
    unmaskInside();
}

void DropComponent::unmaskInside() {
    if (!_mask || !_mask->enabled())
        return;
    // A cell's height, stretched as the piece is, holds all of its picture.
    const float top = _token->position().y + LevelConfig::TILE_HEIGHT / 2 * object().localScale.y;
    if (!enabled() || _tokenDublicateView || top <= _mask->rect.max.y)
        _mask->setEnabled(false);
}

void DropComponent::fadeIn() {
    const float rise = Time::deltaTime * FADE_IN_RATE * std::abs(_speed) / LevelConfig::MAX_TOKEN_SPEED;
    _token->setAlpha(std::min(_token->alpha() + rise, 1.f));
    _fadingIn = _token->alpha() < 1;
}

void DropComponent::UpdatePhysics() {
    if (_isOnGround) {
        // The bounce takes one frame without gravity: if the bounciness were 0.3, a speed of 10
        // would become -3, which is upwards.
        _speed *= -LevelConfig::tokenBounciness;
    } else {
        const float gravity = AspectRatioUtil::isPhone ? LevelConfig::G : 2 * LevelConfig::G;
        _speed = std::min(_speed + gravity * STEP_TIME, LevelConfig::MAX_TOKEN_SPEED);
    }
    _tokenY -= _speed * STEP_TIME;
    // At half the top speed the piece is 1.2 times its normal height.
    object().localScale = {1, 1 + STRETCH_AT_MAX_SPEED * std::abs(_speed) / LevelConfig::MAX_TOKEN_SPEED, 1};
}

void DropComponent::land() {
    const bool goesStraightOn = _nextStep < _targets.size() && _targets[_nextStep].wave == _iteration;
    _isOnGround = !goesStraightOn;
    _tokenY = _target.y;
    _token->setPosition(Vec3(_target, 0));

    if (std::exchange(_isDropping, false)) {
        leavePortal();
        startDropping();
    } else if (std::abs(_speed) <= LevelConfig::MIN_SPEED) {
        stop();
    }
}

void DropComponent::followLine() {
    const float height = _start.y - _target.y;
    // A bounce can lift the piece above its start, where the clamp holds progress at 0. Once the
    // steps are done progress is 1, so x rests on the target.
    const float progress = _isDropping && height > 0 ? math::clamp01((_start.y - _tokenY) / height) : 1;
    const Vec3 position(math::lerp(_start.x, _target.x, progress), _tokenY, 0);
    _token->setPosition(position);

    if (_tokenDublicateView) {
        // The copy fades out over the first half and the piece fades in over the second: at
        // progress 0.25 the piece has alpha 0 and the copy 0.5, at 0.75 it is the reverse.
        _token->setAlpha(std::max(2 * progress - 1, 0.f));
        _tokenDublicateView->setAlpha(std::max(1 - 2 * progress, 0.f));
        _tokenDublicateView->setPosition(position - _portalShift);
    }
}

void DropComponent::stop() {
    leavePortal();
    _isDropping = false;
    _fadingIn = false;
    object().setScale(1);
    _token->setAlpha(1);
    // Must precede unmaskInside, which lifts the mask at any height only when the component is
    // disabled.
    setEnabled(false);
    unmaskInside();
}
