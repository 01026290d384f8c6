/*
 * Supplies the shared look of the game's windows: text styles, panels with a ribbon, plates,
 * buttons and two small animations. Each function adds its objects under the given parent and
 * returns the parts that callers fill or connect. Captions go through addLabel, which decides
 * whether a text is localized, and button colours through lookOf. Sizes are mostly worked out from
 * the size of the part, so one function serves large and small places.
 */
#include "shell/views/Kit.h"

#include "services/lang/LocalizeUI.h"

namespace Kit {
namespace {

struct TintLook {
    const char* name;
    Color outline;
};

TintLook lookOf(Tint tint) {
    constexpr TintLook looks[] = {{"Green", Color::hex(0x17651f)},
                                  {"Pink", Color::hex(0x8e1554)},
                                  {"Blue", Color::hex(0x124c94)},
                                  {"Orange", Color::hex(0x94480a)},
                                  {"Grey", Color::hex(0x565068)}};
    // The tint's value is the index, so the rows must keep the order of the enum. The name also
    // ends the sprite names, as in "buttonGreen" and "roundGreen".
    return looks[static_cast<int>(tint)];
}

/// Works in update, so that the dip of a pressed button, which comes later in the frame, wins.
class Pulse final : public Component {
public:
    explicit Pulse(float amount) : amount_(amount) {}

    // The cosine term runs from 0 to 2 and is halved, so the scale swings between 1 and 1 +
    // amount_ and never drops below normal size. One beat takes about 1.4 s.
    void update() override { object().drawScale = 1 + amount_ * (1 - std::cos(Time::time() * 4.5f)) / 2; }

private:
    float amount_;
};

class Spin final : public Component {
public:
    // Taken from the clock and not added up per frame, so the speed does not depend on the frame
    // rate.
    void update() override { object().setAngle(Time::time() * -20); }
};

Window withRibbon(SceneObject& panel, std::string title) {
    // Leaves 50 free on each side, up to a limit: a panel of 620 gets a ribbon of 520, one of 660
    // gets 540.
    const float width = std::min(panel.rect().size().x - 100, 540.f);
    SceneObject& ribbon = addImage(panel, "Ribbon", "ribbon", at(0, -8, width, 100).from(Anchor::Top)).object();
    return {panel, addLabel(ribbon, "Title", std::move(title), outlined(46), at(0, 8, width - 130, 62))};
}

} // namespace

TextStyle outlined(float size) {
    // The lower limit keeps the outline visible on small text: size 38 gets 3.8, but size 20 gets
    // 2.5 instead of 2.
    return {.size = size, .outline = std::max(size / 10, 2.5f), .outlineColor = PLUM};
}

TextStyle plain(float size) {
    // The outline has the colour of the letters, so where markup turns it on, it makes them look
    // bolder.
    return {.size = size, .color = PLUM, .outline = size / 12, .outlineColor = PLUM, .outlineMarkupOnly = true};
}

TextStyle body(float size) {
    return plain(size).colored(CARAMEL).wrapped();
}

Text& addLabel(SceneObject& parent, std::string name, std::string caption, const TextStyle& style, const Place& place) {
    // Must be read before the caption is moved away in the next call. An empty caption does not
    // count as a key, so a label that is filled later gets no LocalizeUI.
    const bool namesAText = caption.starts_with('%');
    Text& label = addText(parent, std::move(name), std::move(caption), style, place);
    if (namesAText)
        label.object().add<LocalizeUI>();
    return label;
}

Window addWindow(SceneObject& parent, std::string title, const Place& place) {
    Image& panel = addImage(parent, "Panel", "panel", place);
    // Lets the panel catch taps, so that they do not reach what lies behind the window.
    panel.raycastTarget = true;
    return withRibbon(panel.object(), std::move(title));
}

Window addBanner(SceneObject& parent, std::string title, const Place& place) {
    SceneObject& panel = addBox(parent, "Panel", place);
    // The negative margin spreads the picture 200 beyond the box on each side. The panel stays a
    // plain box, so the ribbon is measured by the place and not by the wider picture.
    addImage(panel, "Background", "panel", fill(-200, 0)).raycastTarget = true;
    return withRibbon(panel, std::move(title));
}

Image& addInset(SceneObject& parent, std::string name, const Place& place) {
    return addImage(parent, std::move(name), "panelInset", place);
}

SceneObject& addPlate(SceneObject& parent, std::string name, const Place& place) {
    Image& plate = addImage(parent, std::move(name), "roundedBox", place);
    plate.color = Color::hex(0x6b3596);
    return plate.object();
}

CaptionButton addButton(SceneObject& parent, std::string name, std::string caption, const Place& place, Tint tint) {
    const TintLook look = lookOf(tint);
    SceneObject& object = addImage(parent, std::move(name), std::string("button") + look.name, place).object();
    const float height = object.rect().size().y;
    // Follows the height up to 52: a button of 108 gets about 49.7, and the limit takes over from
    // about 113.
    TextStyle style = outlined(std::min(height * 0.46f, 52.f));
    style.outlineColor = look.outline;
    Place captionPlace = fill(height * 0.26f, height * 0.15f);
    // Lifts the caption a little above the middle, by 5.4 on a button of 108.
    captionPlace.anchoredPosition.y = height * 0.05f;
    return {object.add<Button>(), addLabel(object, "Caption", std::move(caption), style, captionPlace)};
}

Button& addRoundButton(SceneObject& parent, std::string name, Sprite icon, const Place& place, Tint tint) {
    Button& button = addImageButton(parent, std::move(name), std::string("round") + lookOf(tint).name, place);
    // The height stands for the whole side, so `place` should be square. A side of 100 gives an
    // icon of 58, raised by 4.
    const float side = button.object().rect().size().y;
    addIcon(button.object(), "Icon", icon, at(0, side * 0.04f, side * 0.58f, side * 0.58f));
    return button;
}

Button& addImageButton(SceneObject& parent, std::string name, Sprite sprite, const Place& place) {
    return addImage(parent, std::move(name), sprite, place).object().add<Button>();
}

Button& addCloseButton(SceneObject& panel) {
    // The centre lies 22 inside the corner and the button is 80 wide, so it sticks out of the
    // panel by 18.
    return addImageButton(panel, "CloseButton", "closeButton", at(-22, -22, 80, 80).from(Anchor::TopRight));
}

Image& addRays(SceneObject& parent, const Place& place, Color color) {
    Image& rays = addImage(parent, "Rays", "rays", place);
    rays.color = color;
    rays.object().add<Spin>();
    return rays;
}

void pulse(SceneObject& object, float amount) {
    object.add<Pulse>(amount);
}

} // namespace Kit
