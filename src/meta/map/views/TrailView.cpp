/*
 * Builds the whole path of the map and the marker that travels on it. Sections hold episodes,
 * episodes hold islands, and islands hold level buttons and decorations; a gate follows each
 * episode, and an arch without doors stands before the first. The tables give places relative to
 * an island or a gate, and the builders mirror them where needed and turn them into positions on
 * the map. One running sorting order is passed by reference through all the islands, so they must
 * be built in sequence. The controllers get their ids, their parts and their click handlers here.
 */
#include "meta/map/views/TrailView.h"

#include "meta/episodes/EpisodeName.h"
#include "meta/map/AvatarController.h"
#include "meta/map/MapIslandController.h"
#include "meta/map/MapSection.h"
#include "meta/map/views/MapLayout.h"
#include "meta/map/views/MapParts.h"
#include "meta/quests/views/QuestViews.h"
#include "platform/motion/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "shell/views/Kit.h"

#include <span>

namespace {

using namespace MapLayout;

// Places on an island are measured from the middle of its top. Its road comes in at the bottom left and leaves at the
// top right; every second island is mirrored.

const Vec2 BUTTON_PLACES[] = {{-1.2f, -1.8f}, {1.4f, -1.5f}, {0.1f, -0.1f}, {-1.66f, 1.02f}, {1.3f, 1.85f}};

struct Decoration {
    /// With the episode's number, from 1, this names the sprite.
    const char* kind;
    Vec2 foot;
    float scale;
};

struct IslandPlan {
    /// From the front to the back.
    std::vector<Decoration> decorations;
    // Measured like the decorations, but addIsland turns it into a place in the episode's space.
    Vec2 hiddenObject;
};

// Picked by the island's index within its episode, so each episode repeats these layouts. Just the
// theme number at the end of the sprite names differs: "mapTree" becomes "mapTree3" in the episode
// with id 2.
const IslandPlan ISLAND_PLANS[ISLANDS_PER_EPISODE] = {
    {{{"mapTrinket", {0.2f, -2.7f}, 0.8f},
      {"mapPlant", {2.75f, -1.9f}, 0.9f},
      {"mapTree", {3.15f, -0.5f}, 1},
      {"mapTrinket", {-3.3f, -0.05f}, 0.95f},
      {"mapPlant", {-3.2f, 0.9f}, 0.8f},
      {"mapLandmark", {-2.2f, 1.95f}, 1},
      {"mapTree", {-0.45f, 2.35f}, 0.75f},
      {"mapTrinket", {1.55f, 2.5f}, 0.7f}},
     {1.8f, 0.55f}},
    {{{"mapTrinket", {2.45f, -2.1f}, 0.95f},
      {"mapLandmark", {2.75f, -0.6f}, 0.88f},
      {"mapTrinket", {-0.75f, -1.1f}, 0.65f},
      {"mapPlant", {1.3f, 0.2f}, 0.7f},
      {"mapTree", {-3.05f, 1.3f}, 1},
      {"mapTree", {-2, 2.1f}, 0.85f},
      {"mapPlant", {-0.7f, 2.25f}, 0.9f}},
     {-3.05f, 0.35f}},
    {{{"mapTrinket", {0.25f, -2.7f}, 0.75f},
      {"mapTree", {-3.2f, -0.2f}, 0.95f},
      {"mapTree", {3.2f, -0.1f}, 0.8f},
      {"mapPlant", {2, 0}, 0.95f},
      {"mapTrinket", {-3.1f, 1.65f}, 0.8f},
      {"mapPlant", {-2.35f, 2}, 0.8f},
      {"mapLandmark", {-0.95f, 2.3f}, 0.92f}},
     {2.9f, -1.25f}},
};

// Heights count from the island's middle, but x counts from the middle of the map, and is negated
// for a mirrored island.
const Vec2 STEPS_TO_NEXT_ISLAND[] = {{2.9f, 2.95f}, {3.25f, 3.8f}, {3.35f, 4.7f}, {3.15f, 5.6f}};
/// From the foot of the gate.
const Vec2 STEPS_TO_GATE[] = {{2.7f, -2.35f}, {2.35f, -1.55f}, {1.55f, -1}};
// Unlike the steps between islands, those at a gate are not mirrored. They end on the left, where
// the road of an unmirrored first island comes in.
const Vec2 STEPS_FROM_GATE[] = {{0.45f, -0.4f}, {0, 0.35f},     {-0.55f, 1.1f}, {-2.35f, 1.7f}, {-3, 2.4f},
                                {-3.3f, 3.3f},  {-3.45f, 4.3f}, {-3.45f, 5.3f}, {-3.25f, 6.3f}};

// `numberInEpisode` counts from 1 and names the object. The visible label stays empty here.
void addLevelButton(SceneObject& island, int numberInEpisode, Vec2 place) {
    SceneObject& root = addPixelBox(island, std::to_string(numberInEpisode), place);
    auto& button = root.add<LevelButton>();
    addWorldButton(root, {150, 130}).onClick.add(&button, &LevelButton::Click);
    button.faces = {{{"mapButtonRed", Color::hex(0xff6f80)},
                     {"mapButtonYellow", Color::hex(0xffc21f)},
                     {"mapButtonGreen", Color::hex(0x6fe04a)},
                     {"mapButtonBlue", Color::hex(0x4fb8ff)},
                     {"mapButtonViolet", Color::hex(0xc46ff8)}}};
    button.gray = "mapButtonGrey";

    // Three equal rings share one place and start switched off; the button keeps them for its glow
    // effect.
    for (int i = 0; i < 3; ++i) {
        Image& ring = addImage(root, "Glow", "mapButtonGlow", Vec2(0, -12));
        ring.object().setActive(false);
        button.forGlowEffectImages.emplace_back(ring);
    }
    addImage(root, "Seat", "mapButtonSeat", Vec2(0, -12));
    button.sprite = addImage(root, "Face", button.gray);
    button.levelName =
        addText(addBox(root, "Label", at(0, -24, 0, 0)), "Number", "", Kit::outlined(46), at(0, 30, 100, 70));
    button.stars = {addImage(root, "LeftStar", "starOn", at(0, -50, 54, 54)).object(),
                    addImage(root, "MiddleStar", "starOn", at(0, -58, 58, 58)).object(),
                    addImage(root, "RightStar", "starOn", at(0, -50, 54, 54)).object()};
}

// `side` flips x alone: with -1, the place {2.9, 2.95} lands at x -2.9 and 2.95 above `baseY`.
void addSteps(SceneObject& parent, std::span<const Vec2> places, float baseY, float side = 1) {
    for (const Vec2& place : places) {
        addSprite(addOnMap(parent, "Step", {place.x * side, baseY + place.y}), "mapStep", SortingLayer::Default,
                  Order::STEPS);
    }
}

/// Returns where its hidden object goes.
Vec3 addIsland(SceneObject& parent, int episode, int index, int& nextOrder) {
    // Even islands keep the orientation of the tables, odd ones are flipped. The middle also
    // shifts by 0.2 against the side, to x -0.2 or 0.2.
    const float side = index % 2 == 0 ? 1 : -1;
    const Vec2 mirror{side, 1};
    const Vec2 middle{-0.2f * side, islandY(episode, index)};
    const std::string theme = std::to_string(episode + 1);
    const IslandPlan& plan = ISLAND_PLANS[index];

    SceneObject& island = addOnMap(parent, "Island", middle);
    // The numbering runs on through the episode. With five buttons to an island, index 1 starts
    // from 5 and, as the number is raised before use, names its buttons 6 to 10.
    int number = index * static_cast<int>(std::size(BUTTON_PLACES));
    for (const Vec2& place : BUTTON_PLACES)
        addLevelButton(island, ++number, place * mirror);
    for (const Decoration& decoration : plan.decorations) {
        SceneObject& sprite = addSprite(island, decoration.kind + theme).object();
        sprite.setLocalPosition(Vec3(decoration.foot * mirror, 0));
        sprite.setScale(decoration.scale);
    }
    // The ground is added last, behind the decorations that are listed from front to back.
    // Mirroring the places alone would not turn its picture, hence the flip.
    addSprite(island, "mapIsland" + theme).flipX = side < 0;
    // Called once all the island's sprites exist. The result is where the next island's orders
    // begin.
    nextOrder = island.add<MapIslandController>().SetSortingOrders(nextOrder);

    // The last island of an episode gets no steps here, because addGate lays those that lead to
    // the gate.
    if (index + 1 < ISLANDS_PER_EPISODE)
        addSteps(parent, STEPS_TO_NEXT_ISLAND, middle.y, side);
    // The depth comes from the height of the island's middle, not of the hidden object, so the
    // object stands at the island's depth on the leaning map. For the second plan, mirrored, x is
    // 0.2 + 3.05 = 3.25.
    return Vec3(middle + plan.hiddenObject * mirror, middle.y * LEAN);
}

// Lets addGate hang the doors on the arch and pass the texts to its controller, while addTrail
// fills in those of the first arch itself.
struct Arch {
    SceneObject& root;
    Text& title;
    Text& name;
};

/// What stays of a gate once it has opened: a cloud, an arch and the name of the episode behind it.
Arch addArch(SceneObject& parent, int episodeBefore) {
    // -1 stands for the arch before the first episode, which becomes "Arch0" at gateY(-1).
    SceneObject& root = addOnMap(parent, "Arch" + std::to_string(episodeBefore + 1), {0, gateY(episodeBefore)});
    addSprite(root, "mapGateCloud", SortingLayer::Default, Order::BEHIND_ISLANDS + 1, {0, -0.1f, 0});
    addSprite(root, "mapGateArch", SortingLayer::Default, Order::GATES + 1);

    SceneObject& sign = addPixelBox(root, "Sign", {0, 3.05f});
    addImage(sign, "Ribbon", "ribbon", at(0, 0, 520, 100));
    Text& name = addText(sign, "EpisodeName", "", Kit::outlined(38), at(0, 8, 380, 60));
    Text& title = addText(sign, "EpisodeTitle", "", Kit::outlined(34), at(0, 76, 300, 50));
    setGraphicsOrder(sign, Order::GATES + 2);

    // Behind the last gate there is no island to lead to.
    if (episodeBefore + 1 < EPISODES)
        addSteps(parent, STEPS_FROM_GATE, gateY(episodeBefore));
    return {root, title, name};
}

MapGate& addGate(SceneObject& parent, int episode) {
    addSteps(parent, STEPS_TO_GATE, gateY(episode));
    const Arch arch = addArch(parent, episode);
    // The doors and the button have an object of their own, so that they can go while the arch
    // stays.
    SceneObject& root = arch.root.addChild("Gate" + std::to_string(episode));
    addSprite(root, "mapGateDoors", SortingLayer::Default, Order::GATES);

    auto& gate = root.add<MapGate>();
    gate.episodeId = episode;
    gate.isLastGate = episode + 1 == EPISODES;
    gate.episodeTitle = arch.title;
    gate.episodeName = arch.name;
    // The sign names the episode behind the gate, and the last gate has none, so its title is
    // hidden.
    arch.title.object().setActive(!gate.isLastGate);

    SceneObject& button = addPixelBox(root, "OpenButton", {0, -0.15f});
    addImage(button, "Face", "buttonGreen", at(0, 0, 270, 100));
    Kit::addLabel(button, "Label", "%mapGateOpen%", Kit::outlined(44), at(0, 5, 210, 66));
    setGraphicsOrder(button, Order::GATES + 2);
    addWorldButton(button, {270, 110}).onClick.add(&gate, &MapGate::Buy);
    // Starts hidden; the gate holds the reference with which it can be shown.
    button.setActive(false);
    gate.openButton = button;
    return gate;
}

MapEpisode& addEpisode(SceneObject& section, int id, int& nextOrder) {
    SceneObject& root = section.addChild("Episode" + std::to_string(id));
    auto& episode = root.add<MapEpisode>();
    // Level ids count from 0 through the whole map, and the end is inclusive: with 15 levels, id 2
    // would cover 30 to 44.
    episode.startLevelId = id * MapEpisode::LEVELS;
    episode.endLevelId = episode.startLevelId + MapEpisode::LEVELS - 1;

    // Filled by the islands in order, so they have to be built before the hidden objects are
    // placed.
    std::array<Vec3, ISLANDS_PER_EPISODE> hidingPlaces;
    int index = 0;
    for (Vec3& place : hidingPlaces)
        place = addIsland(root, id, index++, nextOrder);
    addHiddenObjects(root, id, hidingPlaces, SortingLayer::Default, Order::HIDDEN_OBJECTS);
    return episode;
}

} // namespace

void addTrail(SceneObject& map) {
    const Arch start = addArch(map, -1);
    // This arch has no MapGate to hold its texts, so they are set directly.
    start.title.text = localizedEpisodeTitle(0);
    start.name.text = localizedEpisodeName(0);

    // Lives outside both loops, so that the orders go on from one section to the next instead of
    // starting again.
    int nextOrder = Order::ISLANDS;
    for (int id = 0; id < SECTIONS; ++id) {
        SceneObject& root = map.addChild("Section" + std::to_string(id));
        auto& section = root.add<MapSection>();
        section.id = id;
        // The episode ids run on across sections; they also choose the gate's height and the
        // theme.
        for (int episode = id * MapSection::EPISODES; episode < (id + 1) * MapSection::EPISODES; ++episode) {
            section._episodes.emplace_back(addEpisode(root, episode, nextOrder));
            section._gates.emplace_back(addGate(root, episode));
        }
    }
}

SceneObject& addAvatar(SceneObject& map) {
    SceneObject& root = addPixelBox(map, "Avatar");
    auto& avatar = root.add<AvatarController>();
    avatar.defaultImage = "avatar";
    // The controller gets the container, while the hover clip moves the marker inside it, so the
    // two offsets add up instead of overwriting each other.
    avatar.ImageContainer = addBox(root, "Container", at(0, AvatarController::REST_Y, 0, 0));

    SceneObject& marker = addBox(*avatar.ImageContainer, "Marker", at(0, 52, 0, 0));
    addImage(marker, "Frame", "mapAvatarFrame", Vec2(0, -14));
    avatar.photo = addIcon(marker, "Photo", {}, at(0, 0, 108, 108));
    addImage(marker, "Rim", "mapAvatarRim");
    setGraphicsOrder(root, Order::AVATAR);

    // Sits on the marker, so the touch area rises and sinks with the picture.
    auto& touch = marker.add<Collider>(Vec2(110, 110));
    touch.onPress.add(&avatar, &AvatarController::Up);
    touch.onRelease.add(&avatar, &AvatarController::Down);
    Animator& animator = marker.add<Animator>();
    animator.defaultClip = "Hover";
    // Rises by 12 in the first 0.8 seconds and ends at the offset where it began, so the loop has
    // no jump.
    animator.addClip("Hover", 1.6f).offsetY(marker, {{0, 0}, {0.8f, 12}, {1.6f, 0}}).loop();
    return root;
}
