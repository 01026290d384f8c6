/*
 * Builds the HUD's object tree, the goal items in it and the small effects of its counters. Each
 * helper fills two components at once: LevelHud gets the texts and images whose content changes,
 * HudFrame the panels that it moves. The panels are created beyond the screen's edges, where they
 * wait for HudFrame::slideIn. The order in makeLevelHud matters: the top group comes before the
 * panels and the dial, and the balance needs the top panels as its parent.
 */
#include "level/views/HudViews.h"

#include "level/hud/LevelHud.h"
#include "level/hud/TaskPanel.h"
#include "level/views/HudFrame.h"
#include "level/views/ScoreGauge.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "shell/SettingsButtonManager.h"
#include "shell/views/Kit.h"
#include "shell/views/SettingsView.h"

namespace {

constexpr float PANEL_HEIGHT = 146;
/// From the screen's edge, and from its middle, to a top panel.
constexpr float PANEL_MARGIN = 10;
constexpr float DIAL_ROOM = 110;
/// Where the points of seven digits fit on the narrowest screen.
constexpr float SCORE_SIZE = 44;

/// A strip along the top of its parent, hanging from that edge.
Place alongTop(float y, float height, float margin = 0) {
    // The anchors span the parent's width, so the size's x is a difference from it: a margin of 16
    // in a parent 300 wide leaves 268.
    return {{0, y}, {-2 * margin, height}, Anchor::TopLeft, Anchor::TopRight, Anchor::Top};
}

/// The room under a top panel's caption.
Place panelBody() {
    return alongTop(-48, 80, 16);
}

// Each panel takes one half of the parent, less its margins. On a width of 640 the left one runs
// from 10 to 210 and the right one from 430 to 630, which leaves 220 between them for the dial.
SceneObject& addPanel(SceneObject& parent, const char* name, bool onLeft) {
    Image& panel = addImage(parent, name, "hudPanel", fill());
    panel.raycastTarget = true;
    RectTransform& box = panel.rect();
    box.anchorMin.x = onLeft ? 0 : 0.5f;
    box.anchorMax.x = onLeft ? 0.5f : 1;
    box.setOffsets({onLeft ? PANEL_MARGIN : DIAL_ROOM, 0}, {onLeft ? -DIAL_ROOM : -PANEL_MARGIN, 0});
    return panel.object();
}

/// Plum with a cream rim, to read over an icon.
TextStyle wornCount() {
    TextStyle style = Kit::plain(38);
    style.outline = 4;
    style.outlineColor = Kit::CREAM;
    style.outlineMarkupOnly = false;
    return style;
}

Text& addCaption(SceneObject& panel, const char* caption) {
    return Kit::addLabel(panel, "Caption", caption, Kit::plain(28).colored(Kit::CARAMEL), alongTop(-14, 38, 20));
}

void addTopPanels(LevelHud& hud, HudFrame& frame) {
    // Hanging from 150 above the edge with a height of 146, the panels end 4 above the screen.
    frame.topPanelBack = addBox(*frame.topGroup, "TopPanels", alongTop(150, PANEL_HEIGHT));

    SceneObject& score = addPanel(*frame.topPanelBack, "ScorePanel", true);
    // "Score: 12 480" over the whole panel, the room of a caption included, with the points on a line of their own from
    // the first to the last: on one line a long score would not fit.
    TextStyle scoreStyle = Kit::plain(SCORE_SIZE);
    scoreStyle.breakAtSpaces = true;
    hud.scoreText = addText(score, "Score", "", scoreStyle, alongTop(-14, 118, 12));
    frame.scorePanel = score;

    SceneObject& goals = addPanel(*frame.topPanelBack, "GoalPanel", false);
    hud.goalCaption = addCaption(goals, "%levelHudGoal%");
    // The number and the goal items share the same room, so they would overlap if both were shown.
    hud.targetLabel = addText(goals, "Target", "", Kit::plain(52), panelBody());
    hud.taskPanel = addBox(goals, "Goals", panelBody()).add<TaskPanel>();
    frame.goalPanel = goals;
}

void addDial(LevelHud& hud, HudFrame& frame) {
    // A sibling of the top panels, not their child, because HudFrame slides it on its own and on a
    // tablet moves it to the left column. Once shown at y -25, the face's middle is 25 + 62 = 87
    // below the top.
    frame.movesContainer = addBox(*frame.topGroup, "Dial", at(0, 170, 0, 0).from(Anchor::Top));
    SceneObject& dial = addBox(*frame.movesContainer, "Face", at(0, -62, 0, 0));

    hud._progressBar = ScoreGauge::create(dial);
    // Scaling the whole gauge keeps the stars on the arc: their places are computed for the
    // unscaled radius and shrink with it.
    hud._progressBar->object().setScale(0.8f);
    addImage(dial, "Core", "hudDialCore");

    hud.movesText = addText(dial, "Moves", "", Kit::outlined(70), at(0, 12, 116, 90));
    hud.movesLabel = addText(dial, "MovesLabel", "", Kit::outlined(22), at(0, -36, 92, 32)).object();

    // The timer covers the same middle as the move count; one container lets its disc and text be
    // switched together.
    hud.timerContainer = addBox(dial, "Timer", at(0, 0, 0, 0));
    hud.timerImg = addImage(*hud.timerContainer, "Elapsed", "disc", at(0, 0, 128, 128));
    hud.timerImg->color = Color::hex(0x4a2c86, 0.85f);
    hud.timerImg->fillMethod = Fill::Radial;
    hud.timerText = addText(*hud.timerContainer, "Time", "", Kit::outlined(42), at(0, 2, 122, 60));
}

void addBottomRow(LevelHud& hud, HudFrame& frame) {
    // The pivot is at the bottom, so at y -180 the top of the tray is 20 below the screen.
    Image& tray = addImage(frame.object(), "BoosterTray", "boosterTray",
                           at(0, -180, 160, 160).from(Anchor::Bottom).withPivot(Anchor::Bottom));
    tray.raycastTarget = true;
    frame.bottomPanelBack = tray.object();
    // Both components refer to the same row: LevelHud as the container of the boosters, HudFrame
    // to turn it into a column on a tablet.
    frame.boosterRow = hud.currentBoostersContainer = addBox(tray.object(), "Boosters", alongTop(-15, 112));
    // The gap of 2 and a button of 112 make up BUTTON_PITCH in HudFrame.cpp, so the tray's length
    // depends on both.
    frame.boosterRow->add<StackLayout>(StackLayout::Horizontal, 2.f);

    // The right edge is at 58 + 48 = 106, which is the SETTINGS_ROOM that HudFrame keeps the tray
    // out of. Change them together.
    frame.settingsFrame = addBox(frame.object(), "SettingsFrame", at(58, -70, 96, 96).from(Anchor::BottomLeft));
    hud.settingsButton = makeSettingsButton(*frame.settingsFrame, at(0, 0, 96, 96), true);
}

void addBalance(LevelHud& hud, HudFrame& frame) {
    // In the score's place, above the shade: the windows that ask for gold reach up to the top panels, and the score
    // waits behind them.
    SceneObject& panel = addPanel(*frame.topPanelBack, "Balance", true);
    Canvas::addTo(panel, SortingLayer::GameUI);
    addImage(panel, "BalanceCoin", "coin", at(-58, -6, 72, 72).from(Anchor::Center));
    hud.balance = addText(panel, "Gold", "", Kit::plain(48), at(40, -4, 160, 70).from(Anchor::Center));
    hud.balanceCanvas = panel;
    panel.setActive(false);
}

} // namespace

LevelHud& makeLevelHud() {
    Assembly assembly;
    SceneObject& backdrop = Canvas::create("Background", SortingLayer::Background).object();
    SceneObject& root = Canvas::create("LevelHud", SortingLayer::Hud).object();
    auto& hud = root.add<LevelHud>();
    hud.background = addImage(backdrop, "Picture", {}, at(0, 0, 854, 1280));
    hud.background->backdrop = true;

    auto& frame = addBox(root, "Frame").add<HudFrame>();
    hud.frame = frame;
    // The pivot is at the middle of the top edge, so the group stays against that edge when
    // HudFrame scales it.
    frame.topGroup = addBox(frame.object(), "Top", alongTop(0, 0));
    addTopPanels(hud, frame);
    addDial(hud, frame);
    addBottomRow(hud, frame);
    addBalance(hud, frame);
    return hud;
}

// Needs at least one icon, a `total` of 1 or more, an `index` that counts from 0, and a row that
// already has its width. Three goals in a row of 268 get a pitch of 89.3 and stand at -89.3, 0 and
// 89.3.
TaskItem& makeTaskItem(SceneObject& row, const std::vector<Sprite>& icons, int index, int total) {
    Assembly assembly;
    // A single goal has its count beside it; several wear theirs.
    const bool alone = total == 1;
    const float pitch = std::min(row.rect().size().x / static_cast<float>(total), alone ? 200.f : 100.f);
    const float x = pitch * (static_cast<float>(index) - static_cast<float>(total - 1) / 2);
    // Two icons are each shifted by a quarter of their side, so the pair is 1.5 sides wide. At
    // 0.66 of the pitch that makes 0.99 of it, and neighbouring goals don't touch.
    const float side = std::min(pitch * (icons.size() > 1 ? 0.66f : 0.94f), icons.size() > 1 ? 62.f : 72.f);
    const Vec2 iconAt = alone ? Vec2(-42, 2) : Vec2(0, 8);
    const Place countAt = alone ? at(50, 0, 88, 70) : at(pitch * 0.16f, -21, pitch * 0.85f, 52);

    // The transparent shade gives the button the whole cell to be tapped, not just the icon.
    SceneObject& root = addShade(row, fmt::format("Goal{}", index), Color().withAlpha(0), at(x, 0, pitch, 80)).object();
    auto& item = root.add<TaskItem>();
    root.add<Button>().onClick.add(&item, &TaskItem::HighlightTargets);

    // An empty box at the icons' middle, so that the animation scales a pair as one picture.
    SceneObject& picture = addBox(root, "Picture", at(iconAt.x, iconAt.y, 0, 0));
    const float shift = icons.size() > 1 ? side / 4 : 0;
    if (icons.size() > 1)
        addIcon(picture, "SecondIcon", icons[1], at(shift, 0, side, side));
    item.icon = addIcon(picture, "Icon", icons[0], at(-shift, 0, side, side));

    // The check mark is centred on the count's place, so the two are meant to take turns.
    item.count = addText(root, "Count", "", alone ? Kit::plain(52) : wornCount(), countAt);
    const float markSide = alone ? 60 : 46;
    item.complete = addImage(root, "Done", "checkMark",
                             at(countAt.anchoredPosition.x, countAt.anchoredPosition.y, markSide, markSide))
                        .object();
    item.complete->setActive(false);

    item.anim = root.add<Animator>();
    // Grows to 1.3 within 0.1 seconds and is back at 1 by 0.35, the clip's length. The clip drives
    // both the picture and the mark, whichever goal state it is played in.
    const Clip::Keys swell = {{0, 1}, {0.1f, 1.3f, Ease::OutQuad}, {0.35f, 1}};
    item.anim->addClip(std::string(AnimationTriggerType::UpdateCount), 0.35f)
        .scale(picture, swell)
        .scale(*item.complete, swell);
    return item;
}

Color counterColor(bool runningLow) {
    return runningLow ? Color::hex(0xffe45c) : Color();
}

void bump(SceneObject& counter) {
    // A tween left from the previous bump would go on changing the same scale. Starting again from
    // 1.3 also keeps quick repeats from adding up.
    killTweens(counter);
    counter.setScale(1.3f);
    tweenScale(counter, 1.f, 0.3f);
}
