/*
 * Builds the backdrop that hangs from the camera and the clouds that lie on the map. The fill, the
 * fade and the sparkles are children of the camera, so they go where it goes, and a tint component
 * recolours the first two from the camera's height. The distant sprites sit under a second child
 * of the camera, which is returned so that the parallax scroll can move it separately. The clouds
 * belong to the map instead, but take their colours from the same table as the sky.
 */
#include "meta/map/views/SkyView.h"

#include "meta/camera/CameraParallaxScroll.h"
#include "meta/map/CloudAnimator.h"
#include "meta/map/views/MapLayout.h"
#include "meta/map/views/MapParts.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/views/SortingLayer.h"

namespace {

using namespace MapLayout;

/// As far from the camera as the map is.
constexpr float SKY_DEPTH = 10;
const Vec2 SKY_SIZE{11, 16.2f};

struct Weather {
    Color top;
    Color bottom;
    Color clouds;
};

constexpr Weather weather(int top, int bottom, int clouds) {
    return {Color::hex(top), Color::hex(bottom), Color::hex(clouds)};
}

// Indexed by the episode's id from 0. The sky blends two neighbouring rows, while a cloud takes
// its colour from one.
constexpr Weather WEATHER[EPISODES] = {
    weather(0x4fb8ff, 0xc4ecff, 0xffffff), weather(0x5fae8c, 0xf0e0b0, 0xfff3dc), weather(0x1fb8d8, 0xb8f8ec, 0xffffff),
    weather(0x8f8cf5, 0xffb8de, 0xffeaf6), weather(0x7a4fa8, 0xffa878, 0xffdccc), weather(0x3f7fe0, 0xa8dcff, 0xf0faff),
    weather(0x6fd0e8, 0xfff0a8, 0xfffbe6), weather(0xe0507f, 0xffd07a, 0xffe0c8), weather(0x180e3c, 0x462a88, 0x8068c0),
    weather(0xa878e8, 0xffe0b8, 0xfff0f6),
};

/// Blends one episode's sky into the next as the camera passes their gate.
class SkyTint final : public Component {
public:
    // The sky hangs from the camera with no offset in height, so its own y serves as the camera's.
    void lateUpdate() override {
        constexpr float blendHeight = 9;
        const float y = object().position().y;
        int below = 0;
        // Stops at EPISODES - 2 at the latest, so that `below + 1` is still a row of the table.
        while (below + 2 < EPISODES && y > gateY(below) + blendHeight)
            ++below;
        // The blend starts before the gate: 2.7 units below it the share is 0, at the gate 0.3,
        // and 6.3 above it 1. Further away it leaves that range, as nothing on this line limits
        // it.
        const float share = (y - gateY(below)) / blendHeight + 0.3f;
        top->color = math::lerp(WEATHER[below].top, WEATHER[below + 1].top, share);
        bottom->color = math::lerp(WEATHER[below].bottom, WEATHER[below + 1].bottom, share);
    }

    Ref<SpriteRenderer> top;
    Ref<SpriteRenderer> bottom;
};

SpriteRenderer& addSkyLayer(SceneObject& sky, Sprite sprite, int order) {
    SpriteRenderer& layer = addSprite(sky, sprite, SortingLayer::Background, order);
    layer.size = SKY_SIZE;
    layer.backdrop = true;
    return layer;
}

void addDistantThings(SceneObject& background) {
    struct Kind {
        const char* sprite;
        float scale;
        float alpha;
    };
    const Kind kinds[] = {{"mapCloud2", 0.9f, 0.4f},
                          {"mapFarIslet", 0.8f, 0.35f},
                          {"mapCloud1", 0.7f, 0.35f},
                          {"mapBalloon", 0.5f, 0.9f},
                          {"mapCloud2", 0.6f, 0.3f}};
    constexpr float spacing = 1.5f;
    // The far layer scrolls by just a part of the camera's way, so it needs that part of the
    // height plus one screenful of sky.
    const float height = gateY(EPISODES - 1) * CameraParallaxScroll::BACKGROUND_SPEED + SKY_SIZE.y;
    // The fixed seed gives the same arrangement each time the scene is built.
    RandomStream random(1);
    for (std::size_t i = 0; static_cast<float>(i) * spacing < height; ++i) {
        const Kind& kind = kinds[i % std::size(kinds)];
        // The sides alternate, and the heights start at the sky's lower edge: -8.1, then -6.6. As
        // there are five kinds, each one changes sides when it comes round again.
        const Vec3 place{random.range(1.2f, 4.6f) * (i % 2 == 0 ? 1.f : -1.f),
                         static_cast<float>(i) * spacing - SKY_SIZE.y / 2, 0};
        SpriteRenderer& thing = addSprite(background, kind.sprite, SortingLayer::Background, 2, place);
        thing.color.a = kind.alpha;
        thing.object().setScale(kind.scale);
    }
}

/// `depth` is its distance behind the map, or in front of it when negative.
void addCloud(SceneObject& parent, int episode, Vec2 place, float depth, float scale) {
    SceneObject& cloud = addOnMap(parent, "Cloud", place);
    // Read after the cloud was added, so the first one gets 1 and "mapCloud2", the second 2 and
    // "mapCloud1".
    const int index = parent.childCount();
    cloud.add<CloudAnimator>(static_cast<std::uint64_t>(index));
    SpriteRenderer& sprite = addSprite(cloud, index % 2 == 0 ? "mapCloud1" : "mapCloud2", SortingLayer::Default,
                                       depth > 0 ? Order::BEHIND_ISLANDS : Order::NEAR_CLOUDS, {0, 0, depth});
    sprite.color = WEATHER[episode].clouds;
    // The scale goes to the sprite's own object, not to the one that carries the animator.
    sprite.object().setScale(scale);
}

} // namespace

SceneObject& addSky(SceneObject& camera) {
    SceneObject& sky = camera.addChild("Sky", {0, 0, SKY_DEPTH});
    auto& tint = sky.add<SkyTint>();
    tint.bottom = addSkyLayer(sky, "mapSkyFill", 0);
    tint.top = addSkyLayer(sky, "mapSkyFade", 1);
    sky.add<ParticleSystem>(ParticleSettings{.sprites = {"sparkle"},
                                             .rate = 6,
                                             .lifetime = {1.5f, 3},
                                             .size = {0.15f, 0.4f},
                                             .area = SKY_SIZE,
                                             .fadeIn = 0.4f},
                            SortingLayer::Background, 3);

    // Beside the sky and not under it, so that scrolling this layer leaves the fill and the fade
    // in place.
    SceneObject& background = camera.addChild("Background", {0, 0, SKY_DEPTH});
    addDistantThings(background);
    return background;
}

void addClouds(SceneObject& map) {
    SceneObject& clouds = map.addChild("Clouds");
    for (int episode = 0; episode < EPISODES; ++episode) {
        for (int island = 0; island < ISLANDS_PER_EPISODE; ++island) {
            // The stepping stones come up on one side, and a near cloud on the other, where it hides nothing.
            const float side = island % 2 == 0 ? 1 : -1;
            const float y = islandY(episode, island);
            // For an even island this is x 3.9, a little in front of the map; the larger cloud
            // behind it goes to x -5. Odd islands swap the signs.
            addCloud(clouds, episode, {3.9f * side, y - 3.9f}, -0.8f, 0.8f);
            addCloud(clouds, episode, {-5 * side, y + 4}, 2.5f, 1.3f);
        }
        addCloud(clouds, episode, {4.8f, gateY(episode) + 1}, 2, 1.1f);
    }
}
