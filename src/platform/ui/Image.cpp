/*
 * Draws a sprite or flat colour in its object's box, whole or in part, and builds ready-made image
 * objects. Drawing first settles the box, shrinking it if the aspect must be kept, and then picks
 * one of three ways: a radial fan, a nine-slice, or a plain quad that may be cropped.
 */
#include "platform/ui/Image.h"

#include "platform/render/Brush.h"

namespace {

/// A fan of thin wedges, each cut off at the box's edge.
void drawRadial(const Image& image, const Rect& box, const Brush& brush) {
    const auto vertexAt = [&](Vec2 uv) { return Vertex{box.min + box.size() * uv, image.color, uv}; };
    const auto rimAt = [&](float swept) {
        const float angle = glm::radians(image.fillStartAngle + (image.fillClockwise ? -swept : swept));
        const Vec2 way(std::cos(angle), std::sin(angle));
        // Dividing by the longer component pushes the direction out to the edge of the unit
        // square: 45 degrees lands on the corner (1, 1), 0 degrees on (1, 0.5).
        return vertexAt(Vec2(0.5f) + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // With a start angle that is a multiple of 5, the corners fall on wedge edges. Otherwise the
    // wedge that spans a corner cuts it off.
    constexpr float wedge = 5;
    const float sweep = 360 * math::clamp01(image.fillAmount);
    std::vector<Vertex> vertices;
    for (float swept = 0; swept < sweep; swept += wedge)
        vertices.insert(vertices.end(), {vertexAt(Vec2(0.5f)), rimAt(swept), rimAt(std::min(swept + wedge, sweep))});
    brush.triangles(image.sprite, box.size().x / std::max(image.sprite.size().x, 1.f), vertices);
}

} // namespace

void Image::draw(Brush& brush) const {
    Rect box = rect().localRect();
    if ((!sprite && !solid) || box.isEmpty())
        return;
    if (sprite && preserveAspect) {
        // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 box has room (0.5, 1) and
        // is drawn 100 by 50, centred.
        const Vec2 room = box.size() / sprite.size();
        const Vec2 half = sprite.size() * std::min(room.x, room.y) / 2.f;
        box = {box.center() - half, box.center() + half};
    }
    if (fillMethod == Fill::Radial) {
        drawRadial(*this, box, brush);
    } else if (fillMethod == Fill::None && sprite && !preserveAspect) {
        brush.sliced(sprite, box, 1, color);
    } else {
        const float amount = math::clamp01(fillAmount);
        const Vec2 shown(fillMethod == Fill::Horizontal ? amount : 1, fillMethod == Fill::Vertical ? amount : 1);
        // Box and texture are cut by the same share, so a filling bar uncovers its picture instead
        // of squeezing it.
        brush.quad(sprite, {box.min, box.min + box.size() * shown}, color, {{}, shown});
    }
}

Image& addImage(SceneObject& parent, std::string name, Sprite sprite, const Place& place) {
    return addBox(parent, std::move(name), place).add<Image>(sprite);
}

Image& addImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 position) {
    return addImage(parent, std::move(name), sprite, at(position.x, position.y, sprite.size().x, sprite.size().y));
}

Image& addIcon(SceneObject& parent, std::string name, Sprite sprite, const Place& place) {
    Image& icon = addImage(parent, std::move(name), sprite, place);
    icon.preserveAspect = true;
    return icon;
}

Image& addShade(SceneObject& parent, std::string name, Color color, const Place& place) {
    Image& shade = addImage(parent, std::move(name), {}, place);
    shade.solid = true;
    shade.color = color;
    shade.raycastTarget = true;
    return shade;
}
