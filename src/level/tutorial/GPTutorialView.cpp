/*
 * Drives the overlay through one step at a time. Either Show clears the previous step, takes in
 * the new one, listens to its pieces or button and opens the overlay; lateUpdate then moves the
 * holes along with their targets. The ways to finish a step meet in end, which runs the given
 * callback, and that callback may already show the next step on this same view. The completed flag
 * tells the two situations apart.
 */
#include "level/tutorial/GPTutorialView.h"

#include "board/PlayField.h"
#include "board/model/TokenTypes.h"
#include "level/LevelConfig.h"
#include "level/boosters/BoosterButton.h"
#include "level/views/TutorialOverlay.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/scene/Camera.h"
#include "shell/menus/StandartMenu.h"

namespace {

constexpr float SWITCH_OFF_DELAY = 1;
constexpr float BUTTON_HOLE_SCALE = 1.5f;

Rect cellOnScreen(const PlayField& board, Point cell) {
    const Vec3 centre = board.TileToGlobal(cell.x, cell.y);
    const Vec3 half(LevelConfig::TILE_WIDTH / 2, LevelConfig::TILE_HEIGHT / 2, 0);
    const Camera& camera = Camera::main();
    return {Vec2(camera.worldToScreen(centre - half)), Vec2(camera.worldToScreen(centre + half))};
}

/// A piece that the step speaks of, or the exit's arrow that hangs at the foot of its cell, without the piece above it.
Rect namedPlace(const PlayField& board, Point cell) {
    const Rect place = cellOnScreen(board, cell);
    const BasicToken* piece = board.GetToken(cell.x, cell.y);
    // The arrow is picked only for an exit cell that does not hold a DROP_DOWN_TARGET piece;
    // otherwise the whole cell is lit.
    if (!board.isDropDownExit(cell.x, cell.y) || (piece && piece->tokenType() == TokenTypes::DROP_DOWN_TARGET))
        return place;
    const Vec2 size = place.size();
    // The lower edge is taken with min and the size with abs, so swapped corners do no harm. A
    // cell from (100, 200) to (180, 280) puts the arrow's centre at (140, 192) and its hole from
    // (112, 168) to (168, 216).
    const Vec2 arrow(place.center().x, std::min(place.min.y, place.max.y) - size.y * 0.1f);
    const Vec2 half = glm::abs(size) * Vec2(0.35f, 0.3f);
    return {arrow - half, arrow + half};
}

} // namespace

// Showing

void GPTutorialView::Init(bool showSkipBtn) {
    overlay->setSkipShown(showSkipBtn);
}

void GPTutorialView::Show(PlayField& playField, const std::vector<Point>& move, const std::vector<Point>& swapedPair,
                          const std::string& tutorialText, const Named& named) {
    // This has to come first, as it clears the board, the pair and the named lists that are filled
    // below.
    BeginShow();
    _playField = playField;
    _swapedPair = swapedPair;
    litCells = move;
    namedCells.clear();
    namedParts.assign(named.parts.begin(), named.parts.end());
    // A cell that the move or the pair already lights is not named again, and a repeated cell is
    // kept once.
    for (const Point cell : named.cells)
        if (std::ranges::find(move, cell) == move.end() && std::ranges::find(swapedPair, cell) == swapedPair.end() &&
            std::ranges::find(namedCells, cell) == namedCells.end())
            namedCells.push_back(cell);
    // The pair may reach outside the match. If the move is (1,1), (2,1), (3,1) and the pair is
    // (3,2), (3,1), only (3,2) is added to the lit cells. Each cell of the pair must hold a piece,
    // which GPTutorialController checks before it calls.
    for (const Point cell : swapedPair) {
        if (std::find(move.begin(), move.end(), cell) == move.end())
            litCells.push_back(cell);
        BasicToken* token = playField.GetToken(cell.x, cell.y);
        token->touchEnabled = true;
        token->onStartRemoving.add(this, &GPTutorialView::Hide);
        if (auto* solid = dynamic_cast<SolidToken*>(token))
            solid->onStartSwap.add(this, &GPTutorialView::Hide);
        token->Illuminate();
        _swapedPairTokens.emplace_back(token);
    }
    EndShow(tutorialText);
}

void GPTutorialView::Show(SceneObject* triggerTarget, const std::string& desc) {
    BeginShow();
    litButton = triggerTarget;
    if (triggerTarget)
        listenTo(*triggerTarget);
    EndShow(desc);
}

void GPTutorialView::BeginShow() {
    stopListening();
    // Drops the SwitchOff that the previous step's end has scheduled, which would otherwise hide
    // this step a moment after it appears.
    cancelInvoke();
    completed = false;
    object().setActive(true);
}

void GPTutorialView::EndShow(const std::string& text) {
    overlay->show(text);
    // Places the holes at once, without waiting for the next frame's update.
    lateUpdate();
}

void GPTutorialView::listenTo(SceneObject& target) {
    if (auto* booster = target.get<BoosterButton>()) {
        disabledMenu = target.getInParents<StandartMenu>();
        if (disabledMenu)
            disabledMenu->setInteractable(false);
        booster->boosterButtonClick.add(this, &GPTutorialView::BoosterButtonClick);
        // Enabled after its menu was disabled, so that the booster is the one button left to
        // press.
        booster->setInteractable(true);
    } else if (auto* button = target.get<Button>()) {
        button->onClick.add(this, &GPTutorialView::ButtonClick);
        button->interactable = true;
    }
}

void GPTutorialView::lateUpdate() {
    // While the overlay waits for SwitchOff, the targets are already cleared, so its holes are
    // left as they were.
    if (completed)
        return;
    std::vector<Rect> holes;
    std::vector<Rect> named;
    if (litButton) {
        const Rect button = litButton->rect().screenRect();
        // Half of the enlarged size, kept around the same centre: a 100 by 40 button gets a hole
        // of 150 by 60.
        const Vec2 half = button.size() * (BUTTON_HOLE_SCALE / 2);
        holes.push_back({button.center() - half, button.center() + half});
    } else if (_playField) {
        for (const Point cell : litCells)
            holes.push_back(cellOnScreen(*_playField, cell));
        for (const Point cell : namedCells)
            named.push_back(namedPlace(*_playField, cell));
        for (const Ref<SceneObject>& part : namedParts)
            if (part && part->activeInHierarchy())
                named.push_back(part->rect().screenRect());
    }
    std::optional<TutorialOverlay::Swipe> swipe;
    // A swipe needs two cells; a pair of one cell is a tap and gets none.
    if (_playField && _swapedPair.size() >= 2)
        swipe = {cellOnScreen(*_playField, _swapedPair[0]).center(),
                 cellOnScreen(*_playField, _swapedPair[1]).center()};
    overlay->setHoles(holes, named, swipe);
}

// Ending

void GPTutorialView::Hide() {
    end(onComplete);
}

void GPTutorialView::Skip() {
    end(onSkip);
}

void GPTutorialView::Dismiss() {
    end({});
}

void GPTutorialView::BoosterButtonClick(BoosterButton& button) {
    // A second press would take back what the first has started, before the tutorial goes on with it.
    button.setInteractable(false);
    pressedBooster = button;
    Hide();
}

void GPTutorialView::ButtonClick() {
    // What the button has started decides from here on whether its menu takes input.
    disabledMenu = nullptr;
    pressedBooster = nullptr;
    Hide();
}

// The callback is taken by value, because showing the next step from inside it assigns onComplete
// and onSkip anew.
void GPTutorialView::end(OnComplete callback) {
    // Only the first ending counts. One swap can set off both the swap and the removal event, and
    // a second call must not finish the step again.
    if (std::exchange(completed, true))
        return;
    stopListening();
    overlay->hide();
    invoke(&GPTutorialView::SwitchOff, SWITCH_OFF_DELAY);
    callback();

    // BeginShow sets completed back to false, so a false here means that the callback has shown
    // another step. The menu then stays disabled, and the pressed booster is remembered until a
    // step ends with none after it.
    const bool stepFollows = !completed;
    if (stepFollows)
        return;
    BoosterButton* booster = std::exchange(pressedBooster, nullptr);
    if (disabledMenu) {
        std::exchange(disabledMenu, nullptr)->setInteractable(true);
        if (booster)
            booster->setInteractable(true);
    }
}

void GPTutorialView::stopListening() {
    for (BasicToken* token : std::exchange(_swapedPairTokens, {})) {
        if (token)
            token->onStartRemoving.removeAll(this);
        if (auto* solid = dynamic_cast<SolidToken*>(token))
            solid->onStartSwap.removeAll(this);
    }
    // The button's events are removed before litButton is cleared, since that reference is the way
    // to reach them.
    if (litButton) {
        if (auto* booster = litButton->get<BoosterButton>())
            booster->boosterButtonClick.removeAll(this);
        if (auto* button = litButton->get<Button>())
            button->onClick.removeAll(this);
    }
    litButton = nullptr;
    namedCells.clear();
    namedParts.clear();
    _swapedPair.clear();
    _playField = nullptr;
}

void GPTutorialView::SwitchOff() {
    object().setActive(false);
}

void GPTutorialView::onDisable() {
    // Marks the step as over without running a callback, so a later Hide or Skip does nothing.
    completed = true;
    stopListening();
}
