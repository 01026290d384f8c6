/*
 * Builds the quest button, the panel and the tutorial, stores their parts in the controllers'
 * fields and binds taps to controller methods. The list and the button hang from one sliding
 * holder, so moving it moves both, while the shade and the tutorial sit on the root and do not
 * slide with it. Quest rows and task lines are not made here up front: the controllers receive
 * functions that build them. Separately, an episode's hidden objects are placed in the scene with
 * the same pictures as the task lines.
 */
#include "meta/quests/views/QuestViews.h"

#include "meta/quests/HiddenQuestComponent.h"
#include "meta/quests/panel/QuestsItemController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Collider.h"
#include "platform/ui/ScrollView.h"
#include "shell/views/Kit.h"

using namespace Match3Core::Map::Quest::UI;

namespace {

/// By episode. These are the task types of the server's quests.
constexpr const char* HIDDEN_OBJECTS[][3] = {
    {"teapot", "spoon", "apron"},         // Lollipop Meadow
    {"basket", "mushroom", "lantern"},    // Cocoa Woods
    {"oar", "shell", "sailorHat"},        // Lemonade Lake
    {"kite", "feather", "telescope"},     // Marshmallow Heights
    {"doorKey", "bell", "umbrella"},      // Gingerbread Village
    {"mitten", "skate", "cocoaMug"},      // Ice Cream Peaks
    {"honeyJar", "wateringCan", "daisy"}, // Honey Hollow
    {"compass", "horseshoe", "drum"},     // Caramel Canyon
    {"pickaxe", "gem", "candle"},         // Liquorice Grotto
    {"crown", "sceptre", "recipeBook"},   // Marzipan Palace
};

constexpr float ROW_WIDTH = 490;
/// Its left and right borders, from the sliding panel: open, the right one stands just inside the screen, closed,
/// the left one just beyond it.
constexpr float WINDOW_X = -125;
// Centred on WINDOW_X, the window reaches from -125 - 265 = -390 to -125 + 265 = 140 on the
// sliding holder.
constexpr float WINDOW_WIDTH = 530;
/// The middle of the quest button, from the top of the screen, and from its holder on the sliding panel.
constexpr float BUTTON_Y = -250;
constexpr float BUTTON_X = -45;
// The button's left edge is at -45 - 60 = -105 from its holder, so ARROW_REACH_X ends 6 units
// inside it, at -99.
constexpr float BUTTON_SIZE = 120;
/// The arrow's point, at the far end of its punch, from the right edge: a little into the shown button's rim.
constexpr float ARROW_REACH_X =
    QuestsPanelController::closeX + QuestsPanelController::buttonOpenX + BUTTON_X - BUTTON_SIZE / 2 + 6;

// The type "teapot" looks for the sprite "quest_teapot"; a type without one gets the magnifier, so
// the object can still be seen and tapped.
Sprite pictureOf(const std::string& objectType) {
    const Sprite picture = Sprite::find("quest_" + objectType);
    return picture ? picture : Sprite("magnifier");
}

// The line starts with no height and its card hangs from the top edge, so the clip hides the card
// until the line grows. The card spans 2 to 108 below that edge, which fits a questCellHeight of
// 110.
QuestTaskItemController& makeTaskLine(SceneObject& parent) {
    Assembly assembly;
    SceneObject& line = addBox(parent, "Task", at(0, 0, ROW_WIDTH, 0));
    line.add<RectClip>();
    auto& task = line.add<QuestTaskItemController>();
    task.blockImg = "lock";
    // The function itself is stored, since the object type is not known while an empty line is
    // built.
    task.openImg = pictureOf;

    SceneObject& card = addImage(line, "Card", "card", at(0, -55, ROW_WIDTH - 24, 106).from(Anchor::Top)).object();
    task.leftImage = addIcon(card, "Picture", {}, at(58, 2, 84, 84).from(Anchor::Left));
    task.desc = addText(card, "Description", "", Kit::body(28).aligned(Anchor::Left), at(12, 2, 272, 84));
    SceneObject& seat = Kit::addInset(card, "DoneSeat", at(-50, 2, 60, 60).from(Anchor::Right)).object();
    task.doneImg = addImage(seat, "Done", "checkMark").object();
    return task;
}

// The box is pivoted at its top and the grid hangs from the header's lower edge, so lines unfold
// below a header that stays put. The texts are empty until the controller fills them.
QuestsItemController& makeQuestRow(SceneObject& parent) {
    Assembly assembly;
    constexpr float HEADER = QuestsItemController::headerHeight;
    SceneObject& box = addBox(parent, "Quest", at(0, 0, ROW_WIDTH, HEADER).withPivot(Anchor::Top));
    auto& row = box.add<QuestsItemController>();
    row.taskItem = makeTaskLine;

    row.questsGrid = addBox(box, "Tasks", at(0, -HEADER, ROW_WIDTH, 0).from(Anchor::Top).withPivot(Anchor::Top))
                         .add<GridLayout>(Vec2(ROW_WIDTH, 0), Vec2(), 1);
    row.questsGrid->align = Anchor::Top;

    Button& button =
        Kit::addImageButton(box, "Header", "questHeader", at(0, -HEADER / 2, ROW_WIDTH, 116).from(Anchor::Top));
    button.pressedScale = 0.98f;
    button.onClick.add(&row, &QuestsItemController::ButtonAction);
    SceneObject& header = button.object();
    row.openButtonRect = header;
    row.title = addText(header, "Title", "", Kit::outlined(32).aligned(Anchor::Left), at(-40, 24, 356, 46));
    row.coinsRect = addImage(header, "Coin", "coin", at(-197, -19, 44, 44));
    row.reward = addText(header, "Reward", "", Kit::outlined(30).colored(Color::hex(0xffe27a)).aligned(Anchor::Left),
                         at(-108, -18, 120, 42));
    row.questsProgress = addText(header, "Progress", "", Kit::outlined(40), at(188, 4, 88, 60));
    // The check mark takes the same place as the progress text, so it starts switched off.
    row.completeImage = addImage(header, "Complete", "checkMark", at(188, 4, 76, 76)).object();
    row.completeImage->setActive(false);
    return row;
}

/// The window is as tall as its rows, up to a height at which they scroll.
class FitToRows final : public Component {
public:
    void lateUpdate() override {
        const float rows = list->content->rect().size().y;
        // Rows of 300 give a window of 410 and a list of 300. The lower limit of 230 keeps room
        // for one folded header even without rows; rows taller than 690 meet the upper limit of
        // 800 and scroll.
        const float height = std::clamp(rows + LIST_MARGINS, LIST_MARGINS + 120, WINDOW_HEIGHT);
        // Window and list are both hung and pivoted at the top, so a new height moves only their
        // lower edges.
        object().rect().sizeDelta.y = height;
        list->object().rect().sizeDelta.y = height - LIST_MARGINS;
    }

    static constexpr float WINDOW_HEIGHT = 800;
    /// Above the list, for the ribbon, and below it.
    static constexpr float LIST_MARGINS = 110;
    // Read without a check in lateUpdate, so it must be set before the component's first frame.
    Ref<ScrollView> list;
};

void addQuestList(QuestsPanelController& panel) {
    SceneObject& window =
        addImage(*panel.subPanel, "Window", "panel",
                 at(WINDOW_X, -175, WINDOW_WIDTH, FitToRows::WINDOW_HEIGHT).from(Anchor::Top).withPivot(Anchor::Top))
            .object();
    // The window takes the taps that land on it; otherwise they would reach the shade behind it
    // and call BackgroundAction.
    window.get<Image>()->raycastTarget = true;
    SceneObject& ribbon = addImage(window, "Ribbon", "ribbon", at(0, -14, 440, 100).from(Anchor::Top)).object();
    panel.completeQuestButton = ribbon.add<Button>();
    panel.completeQuestButton->pressedScale = 1;
    panel.completeQuestButton->onClick.add(&panel, &QuestsPanelController::CompleteQuest);
    Kit::addLabel(ribbon, "Title", "%questsTitle%", Kit::outlined(42), at(0, 8, 290, 60));

    ScrollView& list = addScrollView(window, "List",
                                     at(0, -75, ROW_WIDTH + 10, FitToRows::WINDOW_HEIGHT - FitToRows::LIST_MARGINS)
                                         .from(Anchor::Top)
                                         .withPivot(Anchor::Top));
    auto& rows = list.content->add<StackLayout>(StackLayout::Vertical, 4);
    rows.align = Anchor::Top;
    // The content's height must follow its rows, because FitToRows measures it.
    rows.fitToChildren = true;
    panel.scrollViewContent = list.content;
    // A point without size on the list's lower edge. It belongs to the list and not to the
    // content, so scrolling does not move it.
    panel.scrollViewBottom = addBox(list.object(), "Bottom", at(0, 0, 0, 0).from(Anchor::Bottom));
    panel.questsItem = makeQuestRow;
    window.add<FitToRows>().list = list;
}

void addQuestButton(QuestsPanelController& panel) {
    const Place place = at(QuestsPanelController::buttonCloseX, BUTTON_Y, 0, 0).from(Anchor::Top);
    // The panel gets this holder and not the button, so moving it leaves the button's own offset
    // alone and takes the badge along.
    panel.questButtonRect = addBox(*panel.subPanel, "QuestButtonHolder", place);

    Button& button = Kit::addImageButton(*panel.questButtonRect, "QuestButton", "roundBlue",
                                         at(BUTTON_X, 0, BUTTON_SIZE, BUTTON_SIZE));
    button.onClick.add(&panel, &QuestsPanelController::ButtonAction);
    addImage(button.object(), "Scroll", "scroll", at(0, 4, 84, 84));
    SceneObject& badge = addImage(button.object(), "Badge", "badgeRed", Vec2(42, 42)).object();
    panel.ActiveTaskLabel = addText(badge, "Count", "0", Kit::outlined(28), at(0, 1, 42, 42));
    panel.activeTaskBadge = badge;
}

// The bubble's centre is at -250 - 250 = -500 and its height is 280, so it begins at -360, 50
// below the button's lower edge at -310.
QuestTutorialController& addTutorial(SceneObject& parent) {
    SceneObject& box = addBox(parent, "QuestTutorial");
    auto& tutorial = box.add<QuestTutorialController>();

    tutorial.dialog =
        addImage(box, "QuestBubble", "bubble", at(-345, BUTTON_Y - 250, 620, 280).from(Anchor::TopRight)).object();
    addImage(*tutorial.dialog, "Magnifier", "magnifier", Vec2(-215, 4));
    tutorial.descriptionText = addText(*tutorial.dialog, "Text", "", Kit::body(32), at(62, 4, 410, 210));
    // Its point is its pivot; it rests further left and punches out to the button.
    tutorial.arrow = addImage(box, "Arrow", "arrow",
                              at(ARROW_REACH_X, BUTTON_Y, 96, 96).from(Anchor::TopRight).withPivot(Anchor::Bottom))
                         .object();
    // A quarter turn brings the point from the bottom to the right, towards the button.
    tutorial.arrow->setAngle(90);
    tutorial.Hide();
    return tutorial;
}

} // namespace

// The order matters: the shade is added before the slider, so it lies beneath the window and the
// button, and subPanel must be set before addQuestList and addQuestButton, which dereference it.
QuestsPanelController& makeQuestPanel(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = addBox(parent, "QuestPanel");
    auto& panel = root.add<QuestsPanelController>();
    panel.canvas = Canvas::addTo(root, SortingLayer::Hud, 10);

    panel.backImage = addShade(root, "QuestShade", Color::hex(0x1d0b38, 0.6f));
    panel.backImage->object().add<Button>().pressedScale = 1;
    panel.backImage->object().get<Button>()->onClick.add(&panel, &QuestsPanelController::BackgroundAction);

    panel.subPanel = addBox(root, "Slider", at(QuestsPanelController::closeX, 0, 0, 0).from(Anchor::TopRight));
    addQuestList(panel);
    addQuestButton(panel);
    panel.tutorial = addTutorial(root);
    return panel;
}

// The table has ten rows, so an episode outside 0 to 9 adds nothing. places[i] belongs to the i-th
// type of the row.
void addHiddenObjects(SceneObject& parent, int episode, const std::array<Vec3, 3>& places, int layer, int order) {
    if (episode < 0 || episode >= std::ssize(HIDDEN_OBJECTS))
        return;
    Assembly assembly;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string type = HIDDEN_OBJECTS[episode][i];
        SceneObject& object = parent.addChild("Hidden_" + type, places[i]);
        auto& hidden = object.add<HiddenQuestComponent>();
        hidden.type = type;
        hidden.picture = object.add<SpriteRenderer>(pictureOf(type), layer, order);
        object.add<Collider>(Vec2(1.3f)).onRelease.add(&hidden, &HiddenQuestComponent::OnRelease);

        // A child object, so the glint can be switched without touching the picture. It is drawn
        // one order above it and starts switched off.
        hidden.glint = object.addChild("Glint");
        hidden.glint->add<ParticleSystem>(ParticleSettings{.sprites = {"sparkle"},
                                                           .rate = 5,
                                                           .lifetime = {0.6f, 1},
                                                           .size = {0.3f, 0.5f},
                                                           .endScale = 0.3f,
                                                           .spin = {-90, 90},
                                                           .area = {1.3f, 1.3f},
                                                           .fadeIn = 0.3f},
                                          layer, order + 1);
        hidden.glint->setActive(false);
    }
}
