/*
 * Moves the HUD's panels into view and fits them to the screen. A phone has a top group scaled to
 * the room over the board and a tray at the bottom; a tablet has a column at the left, arranged
 * once in awake. Call setBoosterCount before slideIn: it may move the main camera, through which
 * slideIn measures the board.
 */
#include "level/views/HudFrame.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Layout.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

constexpr float hudAnimationSpeed = 0.4f;
constexpr float TOP_SHOWN_Y = -25;
constexpr float TRAY_SHOWN_Y = -15;
constexpr float SETTINGS_SHOWN_Y = 70;
constexpr float TABLET_COLUMN_X = 150;

constexpr float BUTTON_PITCH = 114;
constexpr float TRAY_MARGIN = 40;
/// The tray leaves this much of the left corner to the settings button.
constexpr float SETTINGS_ROOM = 106;
constexpr float CAMERA_LIFT = 0.75f;

/// What the top panels take at their full size, and how far they may shrink.
constexpr float TOP_HEIGHT = 225;
constexpr float MIN_TOP_SCALE = 0.7f;

void slideTo(SceneObject& panel, Vec2 place) {
    tweenAnchoredPosition(panel, place, hudAnimationSpeed).ease(Ease::OutBack);
}

void slideToY(SceneObject& panel, float y) {
    slideTo(panel, {panel.rect().anchoredPosition.x, y});
}

// Row 0 is the top one. Empty rows above the first tile count as free room; a board without tiles
// gives 0.
int topRowOf(const PlayField& board) {
    for (int y = 0; y < LevelConfig::PLAY_FIELD_HEIGHT; ++y) {
        for (int x = 0; x < LevelConfig::PLAY_FIELD_WIDTH; ++x)
            if (board.hasTile(x, y))
                return y;
    }
    return 0;
}

} // namespace

void HudFrame::awake() {
    if (!AspectRatioUtil::isPhone)
        arrangeForTablet();
    // The delay lets the cameras be fitted first, since fitAbove measures through the main one.
    Screen::changed().add(this, [this] { invoke(0, [this] { refit(); }); });
}

void HudFrame::refit() {
    if (!AspectRatioUtil::isPhone)
        return;
    placeTray();
    if (board_)
        fitAbove(*board_);
}

// The column starts out of sight: with the pivot at the top middle, a panel 240 wide at x -150
// ends at -30. slideIn brings it to x 150, from 30 to 270.
void HudFrame::arrangeForTablet() {
    const auto putInColumn = [this](SceneObject& panel, float y, float width, float height) {
        panel.setParent(&object());
        panel.rect().place(at(-TABLET_COLUMN_X, y, width, height).from(Anchor::TopLeft).withPivot(Anchor::Top));
    };
    putInColumn(*scorePanel, -230, 240, 140);
    putInColumn(*goalPanel, -380, 240, 140);
    putInColumn(*bottomPanelBack, -530, 150, 150);
    boosterRow->rect().place(fill());
    boosterRow->get<StackLayout>()->direction = StackLayout::Vertical;

    RectTransform& dial = movesContainer->rect();
    dial.anchorMin = dial.anchorMax = Anchor::TopLeft;
    dial.anchoredPosition.x = TABLET_COLUMN_X;
}

// Three boosters need 114 * 3 + 40 = 382, taken as the tray's width on a phone and as its height
// on a tablet.
void HudFrame::setBoosterCount(int count) {
    const float length = BUTTON_PITCH * static_cast<float>(count) + TRAY_MARGIN;
    RectTransform& tray = bottomPanelBack->rect();
    bottomPanelBack->setActive(count > 0);
    if (!AspectRatioUtil::isPhone) {
        tray.sizeDelta.y = length;
        return;
    }
    tray.sizeDelta.x = length;
    placeTray();
    if (count > 0)
        return;

    const Camera& camera = Camera::main();
    // Raising the camera lowers the board on the screen. The lift starts from the camera's present
    // position, so repeated calls with 0 add up.
    const Vec3 lifted = camera.object().position() + Vec3(0, CAMERA_LIFT, 0);
    camera.object().setPosition(lifted);
    if (SceneObject* perspective = SceneObject::findWithTag("3DCamera"))
        perspective->setPosition({lifted.x, lifted.y - camera.orthographicSize / 3, -camera.orthographicSize});
}

void HudFrame::placeTray() {
    RectTransform& tray = bottomPanelBack->rect();
    // Centred if possible, else pushed right until its left edge is at SETTINGS_ROOM. On a screen
    // 640 wide, a tray of 496 moves by 106 - 72 = 34, which puts its edge at 320 + 34 - 248 = 106;
    // one of 382 gives -23 and stays centred.
    tray.anchoredPosition.x = std::max(SETTINGS_ROOM + (tray.sizeDelta.x - Screen::size().x) / 2, 0.f);
}

void HudFrame::slideIn(const PlayField& board) {
    slideToY(*movesContainer, TOP_SHOWN_Y);
    slideToY(*settingsFrame, SETTINGS_SHOWN_Y);
    if (AspectRatioUtil::isPhone) {
        // Kept so that refit can measure again after the screen changes; fitAbove just reads it.
        board_ = const_cast<PlayField&>(board);
        fitAbove(board);
        slideToY(*topPanelBack, TOP_SHOWN_Y);
        slideToY(*bottomPanelBack, TRAY_SHOWN_Y);
    } else {
        for (SceneObject* panel : {scorePanel.get(), goalPanel.get(), bottomPanelBack.get()})
            slideTo(*panel, {TABLET_COLUMN_X, panel->rect().anchoredPosition.y});
    }
}

// With 180 free above the board the scale is 180 / 225 = 0.8. The group is then widened by a
// quarter of the screen, so that at 0.8 it still spans the full width: 640 becomes 800, drawn as
// 640.
void HudFrame::fitAbove(const PlayField& board) {
    const Vec3 topEdge = board.TileToGlobal(0, topRowOf(board)) + Vec3(0, LevelConfig::TILE_HEIGHT / 2, 0);
    const float room = Screen::HEIGHT - Camera::main().worldToScreen(topEdge).y;
    const float scale = std::clamp(room / TOP_HEIGHT, MIN_TOP_SCALE, 1.f);
    topGroup->setScale(scale);
    topGroup->rect().sizeDelta.x = Screen::size().x * (1 / scale - 1);
}
