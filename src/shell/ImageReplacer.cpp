/*
 * Walks the object trees under roots and exchanges sprites in place, wherever a component it knows
 * holds one. Replace starts the walk, FindUsedSprites visits an object and then its children, and
 * TrySwap decides on each sprite and sets find.
 */
#include "shell/ImageReplacer.h"

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TubeLine.h"
#include "platform/ui/Image.h"
#include "shell/menus/MenuManager.h"

namespace {

struct SplitName {
    std::string texture, picture;
};

// Cut at the first dot: "winter.coin" gives "winter" and "coin", "a.b.c" gives "a" and "b.c".
SplitName split(const Sprite& sprite) {
    const std::string& name = sprite.name();
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? SplitName{"", name} : SplitName{name.substr(0, dot), name.substr(dot + 1)};
}

// Recurses up to the root, which gives for example "/Canvas/Panel/Icon".
std::string pathOf(const SceneObject& object) {
    return (object.parent() ? pathOf(*object.parent()) : "") + "/" + object.name;
}

} // namespace

void ImageReplacer::Replace() {
    find = false;
    for (const Ref<SceneObject>& root : roots)
        if (root)
            FindUsedSprites(*root);
    if (!find)
        Log::info("Sprites unused");
}

void ImageReplacer::FindUsedSprites(SceneObject& target) {
    if (auto* image = target.get<Image>())
        TryChangeObject(image->sprite, target);
    if (auto* renderer = target.get<SpriteRenderer>())
        TryChangeObject(renderer->sprite, target);
    if (auto* line = target.get<TubeLine>())
        TryChangeObject(line->sprite, target);
    if (auto* particles = target.get<ParticleSystem>())
        TryChangeCollectionObject(particles->settings.sprites, target);
    // A menu manager keeps its icons in a list of its own, so looking at images alone would miss
    // them.
    if (auto* menus = target.get<MenuManager>())
        TryChangeCollectionObject(menus->IconsHolder.IconsSprites, target);
    for (SceneObject* child : target.children())
        FindUsedSprites(*child);
}

bool ImageReplacer::TrySwap(Sprite& sprite, const SceneObject& user) {
    // An empty TextureFrom selects the sprites whose names have no dot. A null sprite is left
    // alone.
    if (!sprite || split(sprite).texture != TextureFrom)
        return false;
    const std::string picture = split(sprite).picture;
    // The first namesake in NewSprites wins; with none, the sprite stays as it is.
    for (const Sprite& replacement : NewSprites) {
        if (replacement && split(replacement).picture == picture) {
            Log::info("Find sprite: {} used in {}", picture, pathOf(user));
            sprite = replacement;
            find = true;
            return true;
        }
    }
    return false;
}

void ImageReplacer::TryChangeObject(Sprite& sprite, const SceneObject& user) {
    if (TrySwap(sprite, user))
        Log::info("Object FieldInfo SetValue");
}

void ImageReplacer::TryChangeCollectionObject(std::vector<Sprite>& sprites, const SceneObject& user) {
    // Taken by reference, so that the swap reaches the list itself.
    for (Sprite& sprite : sprites)
        TrySwap(sprite, user);
    Log::info("CollectionObject FieldInfo SetValue");
}
