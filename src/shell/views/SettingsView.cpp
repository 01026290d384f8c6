/*
 * Builds the settings button and the column of round buttons that stands above it on a panel.
 * SettingsButtonManager sits on the main button and gets the panel, the list of buttons and the
 * marks for music and sound being off. The panel is created before the main button, so it lies
 * behind it. The height of the panel is worked out in advance from the number of buttons, so the
 * two have to be changed together.
 */
#include "shell/views/SettingsView.h"

#include "shell/views/Kit.h"

namespace {

constexpr float BUTTON_SIZE = 84;
// Leaves a gap of 6 between neighbouring buttons of 84.
constexpr float BUTTON_PITCH = 90;
constexpr float PANEL_WIDTH = 104;

/// In a level the button moves its frame to a fixed offset from its parent, so the frame gets a parent that lies that
/// far from where the caller wants it.
SceneObject& addFrame(SceneObject& parent, const Place& place) {
    SceneObject& spot = addBox(parent, "Settings", place);
    const Vec2 offset = SettingsButtonManager::PHONE_OFFSET;
    // The two offsets cancel out. If the offset were (30, 40), the dock would lie at (-30, -40)
    // from the spot and the frame at (30, 40) from the dock, back on the spot. Setting the frame
    // to that offset again then moves nothing.
    SceneObject& dock = addBox(spot, "Dock", at(-offset.x, -offset.y, 0, 0));
    return addBox(dock, "Frame", at(offset.x, offset.y, place.sizeDelta.x, place.sizeDelta.y));
}

} // namespace

SettingsButtonManager& makeSettingsButton(SceneObject& parent, const Place& place, bool inLevel) {
    Assembly assembly;
    SceneObject& frame = addFrame(parent, place);
    // Heights count from the panel's bottom edge, which lies at the middle of the main button. For
    // a button 100 high the first item is centred at 99 and starts at 57, just above the button's
    // top at 50.
    const float firstY = place.sizeDelta.y / 2 + BUTTON_PITCH / 2 + 4;
    // The factor is one less than the number of items, plus half a pitch. With a button 100 high,
    // three items give 340 and two give 250, and either way 19 units remain above the last one.
    const float height = firstY + BUTTON_PITCH * (inLevel ? 2.5f : 1.5f) + 16;
    Image& panel =
        addImage(frame, "SettingsPanel", "hudPanel", at(0, 0, PANEL_WIDTH, height).withPivot(Anchor::Bottom));
    // Lets the panel itself take touches, so that one landing between two buttons does not go
    // through to whatever is behind.
    panel.raycastTarget = true;

    Button& button =
        Kit::addRoundButton(frame, "SettingsButton", "iconSettings", at(0, 0, place.sizeDelta.x, place.sizeDelta.y));
    auto& settings = button.object().add<SettingsButtonManager>();
    button.onClick.add(&settings, &SettingsButtonManager::SettingButtonAction);
    settings.scrollView = panel.object();

    const auto addAction = [&](const char* name, Sprite icon, Kit::Tint tint,
                               void (SettingsButtonManager::*action)()) -> SceneObject& {
        // The number of buttons so far gives the slot, so `y` has to be computed before the new
        // item is added to the list. Items stack upwards in the order of the calls.
        const float y = firstY + BUTTON_PITCH * static_cast<float>(settings.buttons.size());
        Button& item = Kit::addRoundButton(panel.object(), name, icon,
                                           at(0, y, BUTTON_SIZE, BUTTON_SIZE).from(Anchor::Bottom), tint);
        item.onClick.add(&settings, action);
        settings.buttons.emplace_back(item.object());
        return item.object();
    };
    const auto addOffMark = [](SceneObject& item) -> SceneObject& {
        return addIcon(item, "Off", "iconOff", at(0, 3, 60, 60)).object();
    };
    settings.musicOffImg =
        addOffMark(addAction("MusicButton", "iconMusic", Kit::Tint::Blue, &SettingsButtonManager::MusicButtonAction));
    settings.soundsOffImg =
        addOffMark(addAction("SoundButton", "iconSound", Kit::Tint::Blue, &SettingsButtonManager::SoundButtonAction));
    // Comes last and so takes the top slot, the one that the larger height allows for.
    if (inLevel)
        addAction("ExitButton", "iconExit", Kit::Tint::Orange, &SettingsButtonManager::ExitButtonAction);
    return settings;
}
