/*
 * Runs the boosters that a player uses during a level, each started through its useBooster. Two of
 * them wait for the player: they register listeners, mark themselves active in the shared state of
 * BoostersManager, and undo both through endWaiting on use or on cancel. The other two act at
 * once: they send a label or trails across the screen and apply their effect on arrival. Each
 * finishing path hands input back through levelState.setInputEnabled(true).
 */
#include "level/boosters/InLevelBoosters.h"

#include "board/PlayField.h"
#include "board/TouchController.h"
#include "level/ILevelState.h"
#include "level/boosters/BoosterButton.h"
#include "level/boosters/BoostersManager.h"
#include "level/hud/LevelHud.h"
#include "level/tutorial/TutorialManager.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/ColoredTimeBomb.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"

namespace Match3Core::Boosters {
namespace {

constexpr float MOVES_FLIGHT_TIME = 1;
constexpr float TRAIL_INTERVAL = 0.2f;

} // namespace

void WaitingBooster::beginWaiting() {
    BoostersManager::boosterIsActive = true;
    BoostersManager::boosterActiveId = id;
    EventManager::BoosterCancelled.add(this, &WaitingBooster::OnBoosterCancel);
    if (BoosterButton* own = button()) {
        own->StartSelectAnimation();
        own->setInteractable(!levelState.inputLocked());
    }
}

// Undoes beginWaiting and must follow it on use and on cancel alike. boosterActiveId is left as it
// was, so it has a meaning only while boosterIsActive is set.
void WaitingBooster::endWaiting() {
    BoostersManager::boosterIsActive = false;
    EventManager::BoosterCancelled.removeAll(this);
    if (BoosterButton* own = button())
        own->StopSelectAnimation();
    levelState.setInputEnabled(true);
}

// The token remover

void LolliPop::useBooster() {
    Booster::useBooster();
    // This booster reads Input itself on each update of the touch controller, so onUpdate has to
    // keep firing while the controller's touch is switched off.
    playField.touchController->onUpdate.add(this, &LolliPop::watchPointer);
    playField.touchController->SwitchTouchEnabled(false);
    beginWaiting();
}

void LolliPop::watchPointer() {
    // A tap counts only if it went down off the UI, so lifting the finger from the booster's own
    // button does not pick a piece.
    if (Input::pointerDown())
        touchDown = !Input::isPointerOverUi();
    // The exchange clears touchDown at a release before the lock is looked at, so a tap made while
    // input is locked is dropped and not kept for later.
    if (!Input::pointerUp() || !std::exchange(touchDown, false) || levelState.inputLocked())
        return;
    // A tap that finds no target leaves the booster waiting for another one.
    if (BasicToken* target = targetUnderPointer()) {
        playSound(SoundType::TOKEN_REMOVER_APPLY);
        EventManager::RemoveToken({target});
        complete();
    }
}

BasicToken* LolliPop::targetUnderPointer() const {
    const Vec3 point = Camera::main().screenToPlane(Input::pointerPosition());
    BasicToken* target = playField.GetTokenByCoord(point);
    if (!target)
        target = playField.GetElementToClearByCoords(point);
    if (!target || target->removed)
        return nullptr;
    // A piece whose touch is off is refused only while a tutorial shows; at other times it may
    // still be removed.
    const bool keptByTutorial = !target->touchEnabled && manager<TutorialManager>().tutorialIsShow();
    const bool indestructible =
        target->tokenType() == TokenTypes::DROP_DOWN_TARGET || target->tokenType() == TokenTypes::BLOCKER_SPAWNER;
    return keptByTutorial || indestructible ? nullptr : target;
}

void LolliPop::complete() {
    playField.touchController->onUpdate.removeAll(this);
    playField.touchController->SwitchTouchEnabled(true);
    endWaiting();
}

// The free switch

void FreeSwitch::useBooster() {
    Booster::useBooster();
    EventManager::FreeSwitch(true);
    levelState.onTurnInProgress.add(this, &FreeSwitch::TokensMoved);
    beginWaiting();
    if (!manager<TutorialManager>().tutorialIsShow())
        playField.SetElementsTouchEnabled(true);
}

void FreeSwitch::TokensMoved() {
    levelState.onTurnInProgress.removeAll(this);
    endWaiting();
}

void FreeSwitch::OnBoosterCancel() {
    // Only a cancel withdraws the free switch here; when a turn starts, TokensMoved runs alone and
    // just ends the wait.
    EventManager::FreeSwitch(false);
    TokensMoved();
}

// Extra moves

void ExtraMoves5::useBooster() {
    Booster::useBooster();
    const BoosterButton* source = button();
    if (!source) {
        addMoves();
        return;
    }
    flying = true;
    Text& label = levelState.hud().GetMovesTextClone();
    label.text = fmt::format("+{}", moveCount);
    SceneObject& flyer = label.object();
    flyer.setPosition(source->object().position());
    // The two halves of 0.5 add up to the 1 that the move below takes, so the label is back at
    // normal size as it arrives.
    Sequence(&flyer)
        .append(tweenScale(flyer, 2.f, MOVES_FLIGHT_TIME / 2).ease(Ease::OutCubic))
        .append(tweenScale(flyer, 1.f, MOVES_FLIGHT_TIME / 2).ease(Ease::InCubic));
    // Capturing flyer by reference binds to the scene object and not to the local name, so it
    // still holds after useBooster has returned.
    const auto arrive = [this, &flyer] {
        flyer.destroy();
        addMoves();
    };
    tweenMove(flyer, levelState.hud().GetMovesPosition(), MOVES_FLIGHT_TIME)
        .ease(Ease::Linear)
        .onComplete({this, arrive});
}

void ExtraMoves5::addMoves() {
    flying = false;
    EventManager::ExtraMoves(moveCount);
    levelState.setInputEnabled(true);
}

// The bomb cooler

void BombCooler::useBooster() {
    Booster::useBooster();
    const TokenList bombs = playField.GetTokensByType(TokenTypes::TIME_BOMB);
    // Without bombs no trail would ever call cool, so input must come back here.
    levelState.setInputEnabled(bombs.empty());

    Vec3 start = button() ? button()->object().position() : Vec3();
    start.z = 0;
    for (BasicToken* bomb : bombs) {
        // count gives both the delay and the number of trails under way: three bombs get 0, 0.2
        // and 0.4 and leave count at 3, which cool brings back to 0.
        const float delay = TRAIL_INTERVAL * static_cast<float>(count++);
        manager<EffectManager>().AddWaterTrailEffect(start, bomb->object().position(), delay,
                                                     {this, [this, bomb] { cool(*bomb); }});
    }
}

void BombCooler::cool(BasicToken& bomb) {
    // The unchecked cast rests on useBooster passing only tokens of type TIME_BOMB.
    static_cast<ColoredTimeBomb&>(bomb).freezeBomb(frizedTurnCont);
    if (--count == 0)
        levelState.setInputEnabled(true);
}

} // namespace Match3Core::Boosters
