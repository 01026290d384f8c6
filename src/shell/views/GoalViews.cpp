/*
 * Builds the list of a level's goals as text lines or as a row of target icons. The caller makes a
 * list, adds its rows and then calls shareHeight, which sets the row height and lines up the
 * marks; AddObjectives does the last two steps for a whole set of goals. Rows are made without a
 * size of their own, because the list's grid gives them one.
 */
#include "shell/views/GoalViews.h"

#include "shell/menus/MenuTexts.h"
#include "shell/views/Kit.h"

namespace GoalViews {

namespace {

constexpr float MARK_SIZE = 68;
constexpr float MARK_GAP = 16;
constexpr float TARGET_SIZE = 92;

/// Gives the lines that have a mark one width, so that their marks stand in a column.
void alignMarks(const SceneObject& list) {
    std::vector<Text*> marked = list.getAllInChildren<Text>(true);
    // Keeps the labels that have a mark as a child. Lines without one stay centred at their own
    // width.
    std::erase_if(marked, [](const Text* label) { return !label->object().findChild("Mark"); });
    float widest = 0;
    for (const Text* label : marked)
        widest = std::max(widest, label->rect().sizeDelta.x);
    for (Text* label : marked)
        label->rect().sizeDelta.x = widest;
}

} // namespace

SceneObject& addList(SceneObject& parent, const Place& place) {
    SceneObject& well = Kit::addInset(parent, "Goals", place).object();
    SceneObject& list = addBox(well, "Objectives", fill(16, 12));
    list.add<GridLayout>(list.rect().size(), Vec2(), 1);
    return list;
}

void addLine(SceneObject& list, const std::string& text, Sprite icon) {
    SceneObject& line = addBox(list, "Objective", at(0, 0, 0, 0));
    // A mark takes 68 plus a gap of 16, so 84. The label moves right by half of that, 42, which
    // centres the label and its mark together in the row.
    const float markRoom = icon ? MARK_SIZE + MARK_GAP : 0;
    Text& label = addText(line, "Text", text, Kit::plain(40).aligned(Anchor::Left), at(markRoom / 2, 0, 0, MARK_SIZE));
    // As wide as its text, with 2 to spare, but never so wide that the mark would leave the list.
    label.rect().sizeDelta.x = std::min(label.preferredSize().x + 2, list.rect().size().x - markRoom);
    if (icon) {
        addIcon(label.object(), "Mark", icon,
                at(-MARK_GAP - MARK_SIZE / 2, 0, MARK_SIZE, MARK_SIZE).from(Anchor::Left));
    }
}

SceneObject& addTargetsRow(SceneObject& list) {
    SceneObject& row = addBox(list, "Targets", at(0, 0, 0, 0));
    row.add<StackLayout>(StackLayout::Horizontal, 20.f);
    return row;
}

void CreateTargetIcon(SceneObject& row, int count, Sprite icon, Sprite second) {
    if (!icon)
        return;
    const float size = second ? TARGET_SIZE * 0.85f : TARGET_SIZE;
    // Two icons shrink to 78.2 and move 39.1 to either side, so they just touch; their box is
    // 168.4 wide, against 104 for a single icon of 92.
    const float shift = second ? size / 2 : 0;
    SceneObject& target = addBox(row, "Target", at(0, 0, size + 2 * shift + 12, TARGET_SIZE));
    addIcon(target, "Icon", icon, at(-shift, 4, size, size));
    if (second)
        addIcon(target, "second", second, at(shift, 4, size, size));
    // The number sits at the lower right of a single icon, and midway between two.
    addText(target, "Count", std::to_string(count), Kit::outlined(38), at(second ? 0 : 26, -26, 84, 52));
}

void shareHeight(SceneObject& list) {
    auto& grid = *list.get<GridLayout>();
    // An empty list counts as one row, which avoids a division by zero. A height of 300 with four
    // rows gives 75 each.
    grid.cellSize.y = list.rect().size().y / static_cast<float>(std::max(list.childCount(), 1));
    grid.arrange();
    alignMarks(list);
}

void AddObjectives(SceneObject& list, const std::vector<LevelObjective>& objectives) {
    // Clears the old lines first, so a repeated call replaces the goals and does not add to them.
    list.destroyChildren();
    for (const LevelObjective& objective : objectives)
        addLine(list, MenuTexts::goal(objective), objective.complete ? "checkMark" : "crossMark");
    shareHeight(list);
}

} // namespace GoalViews
