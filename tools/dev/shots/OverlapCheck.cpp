#include "dev/shots/OverlapCheck.h"

#include "dev/shots/Ink.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "level/views/TutorialOverlay.h"
#include "platform/render/Stage.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

#include <fmt/format.h>

namespace Shots {

namespace {

/// A part this large is a backdrop, a shade or a whole window, which lies over other scenes by design.
constexpr float BACKDROP_SHARE = 0.3f;
/// What lies under a shade this large and this dark belongs to a scene that waits behind a window.
constexpr float SHADE_SHARE = 0.6f;
constexpr float SHADE_OPACITY = 0.3f;
/// A cover that takes less than this share of a letter's height or width is an outline touching it.
constexpr float LETTER_SHARE = 0.4f;

/// Things that pass over others by design: glows, and coins on their way to the balance.
const std::set<std::string_view> PASSING = {"Rays", "QuestCoin"};
/// Texts on their way somewhere, to be read where they land.
const std::set<std::string_view> IN_FLIGHT = {"Share"};
/// The tutorial's pointer points at the cells, and the settings that the player unfolds lie over them.
const std::set<std::string_view> OVER_CELLS = {"Pointer", "SettingsPanel"};

/// Less than this, in pixels, is two edges that meet, not an overlap.
constexpr float SLIVER = 1;

bool overlaps(const Rect& one, const Rect& other) {
    const Vec2 overlap = one.intersection(other).size();
    return overlap.x > SLIVER && overlap.y > SLIVER;
}

bool isLitBy(const Rect& box, const std::vector<Rect>& holes) {
    return std::ranges::any_of(holes, [&box](const Rect& hole) { return overlaps(hole, box); });
}

/// Where the graphic is drawn; for a tutorial's pointer, all that it reaches as it bobs or slides.
Rect coverOf(const Graphic& graphic) {
    const Rect box = graphic.rect().screenRect();
    const auto* overlay = graphic.object().getInParents<TutorialOverlay>();
    if (!overlay || overlay->arrow.get() != &graphic)
        return box;
    return box.around(overlay->pointerReach());
}

bool isWithinOneOf(const SceneObject& object, const std::set<std::string_view>& names) {
    for (const SceneObject* each = &object; each; each = each->parent())
        if (names.contains(each->name))
            return true;
    return false;
}

struct Part {
    const Graphic* graphic;
    Rect box;
    /// Only what must be read or touched: the height of one letter, or of the cell.
    float unit = 0;
    std::string name;
};

bool isWithin(const SceneObject& object, const SceneObject& above) {
    for (const SceneObject* each = &object; each; each = each->parent())
        if (each == &above)
            return true;
    return false;
}

const SceneObject& rootOf(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->parent())
        root = root->parent();
    return *root;
}

/// The cells of a board that nothing covers while the player plays: no menu is open.
void addCells(std::vector<std::pair<std::size_t, Part>>& readable, std::size_t before) {
    const auto* menus = findManager<MenuManager>();
    const SceneObject* boardObject = SceneObject::find("PlayField");
    const auto* board = boardObject ? boardObject->get<PlayField>() : nullptr;
    if (!board || !boardObject->activeInHierarchy() || (menus && menus->menuIsShowed()))
        return;
    // While a tutorial shows, the player touches only the cells in its holes.
    std::vector<Rect> holes;
    for (const auto& root : World::current().roots)
        for (const HoleMask* mask : root->getAllInChildren<HoleMask>())
            if (mask->object().activeInHierarchy() && mask->object().opacity > 0)
                holes.insert(holes.end(), mask->holes.begin(), mask->holes.end());
    const auto isLit = [&holes](const Rect& cell) { return holes.empty() || isLitBy(cell, holes); };
    const Camera& camera = Camera::main();
    const Vec3 half(LevelConfig::TILE_WIDTH / 2, LevelConfig::TILE_HEIGHT / 2, 0);
    for (int y = 0; y < LevelConfig::PLAY_FIELD_HEIGHT; ++y) {
        for (int x = 0; x < LevelConfig::PLAY_FIELD_WIDTH; ++x) {
            if (!board->hasTile(x, y))
                continue;
            const Vec3 centre = board->TileToGlobal(x, y);
            const Rect cell{Vec2(camera.worldToScreen(centre - half)), Vec2(camera.worldToScreen(centre + half))};
            const Rect box{glm::min(cell.min, cell.max), glm::max(cell.min, cell.max)};
            if (!isLit(box))
                continue;
            readable.push_back({before, {nullptr, box, box.size().y, fmt::format("the cell {}, {}", x, y)}});
        }
    }
}

} // namespace

void OverlapCheck::inspectScreen(const std::string& picture) {
    const std::vector<Stage::Drawn> drawn = Stage::drawnInOrder();
    const float screenArea = Screen::size().x * Screen::size().y;

    // What must be read, with its place in the drawing order, and what may cover it.
    std::vector<std::pair<std::size_t, Part>> readable;
    std::vector<std::pair<std::size_t, Part>> covers;
    std::size_t firstInterface = drawn.size();
    std::size_t behindShade = 0;
    // A tutorial's shade leaves its holes to be read.
    std::vector<Rect> shadeHoles;
    const SceneObject* shadeOwner = nullptr;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(drawn[i].renderer);
        if (graphic && (dynamic_cast<const Image*>(graphic) || dynamic_cast<const HoleMask*>(graphic))) {
            const Rect box = graphic->rect().screenRect().intersection({{}, Screen::size()});
            if (!box.isEmpty() && box.size().x * box.size().y >= SHADE_SHARE * screenArea &&
                drawn[i].opacity * graphic->color.a >= SHADE_OPACITY) {
                behindShade = i;
                const auto* mask = dynamic_cast<const HoleMask*>(graphic);
                shadeHoles = mask ? mask->holes : std::vector<Rect>();
                shadeOwner = mask ? graphic->object().parent() : nullptr;
            }
        }
        if (!graphic || dynamic_cast<const HoleMask*>(graphic) || drawn[i].opacity * graphic->color.a < SEEN_THROUGH ||
            PASSING.contains(graphic->object().name))
            continue;
        firstInterface = std::min(firstInterface, i);
        const auto* label = dynamic_cast<const Text*>(graphic);
        const std::optional<Ink> ink = label ? inkOf(*label) : Ink{coverOf(*graphic), 0};
        if (!ink)
            continue;
        Rect box = ink->box;
        if (drawn[i].clip)
            box = box.intersection(*drawn[i].clip);
        if (box.intersection({{}, Screen::size()}).isEmpty())
            continue;
        const Part part{graphic, box, ink->size, nameOf(graphic->object())};
        // Labels on the map scroll with it, under the bars and out again; a button that is switched off waits.
        const Button* button = graphic->object().getInParents<Button>();
        if (label && graphic->object().getInParents<Canvas>() && (!button || button->interactable) &&
            !IN_FLIGHT.contains(graphic->object().name))
            readable.push_back({i, part});
        if (box.size().x * box.size().y < BACKDROP_SHARE * screenArea)
            covers.push_back({i, part});
    }
    addCells(readable, firstInterface);

    for (const auto& [readAt, read] : readable) {
        const bool waits = readAt < behindShade && !isLitBy(read.box, shadeHoles);
        for (const auto& [coverAt, cover] : covers) {
            // What waits behind a window is covered by the window's scene by design; only its own parts may not
            // cover it.
            if (waits && (!read.graphic || &rootOf(cover.graphic->object()) != &rootOf(read.graphic->object()) ||
                          (shadeOwner && isWithin(cover.graphic->object(), *shadeOwner))))
                continue;
            // Parts of one thing are drawn over one another by design; what flies off is no longer a part.
            if (read.graphic && cover.graphic->object().parent() == read.graphic->object().parent() &&
                !IN_FLIGHT.contains(cover.graphic->object().name))
                continue;
            if (!read.graphic && isWithinOneOf(cover.graphic->object(), OVER_CELLS))
                continue;
            if (coverAt <= readAt || (read.graphic && (isWithin(cover.graphic->object(), read.graphic->object()) ||
                                                       isWithin(read.graphic->object(), cover.graphic->object()))))
                continue;
            const Rect overlap = read.box.intersection(cover.box);
            const float unit = read.unit > 0 ? read.unit : read.box.size().y;
            if (overlap.isEmpty() || overlap.size().x < LETTER_SHARE * unit || overlap.size().y < LETTER_SHARE * unit)
                continue;
            problems_.insert(fmt::format("{}: {} covers {}", picture, cover.name, read.name));
        }
    }
}

} // namespace Shots
