#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "shell/views/SortingLayer.h"

/// The parts that every screen is made of, so that they all look like one game. A caption of the form "%textId%" is
/// localised when its label becomes active.
namespace Kit {

constexpr Color PLUM = Color::hex(0x5a2166);
constexpr Color CARAMEL = Color::hex(0xa3562a);
constexpr Color CREAM = Color::hex(0xfff4e0);
constexpr Color GOLD = Color::hex(0xffba2d);

enum class Tint { Green, Pink, Blue, Orange, Grey };

/// White, outlined in plum: for any backdrop.
TextStyle outlined(float size);
/// Plum, on one line: for numbers and names on a panel.
TextStyle plain(float size);
/// Caramel, wrapping: for sentences on a panel.
TextStyle body(float size = 32);

Text& addLabel(SceneObject& parent, std::string name, std::string caption, const TextStyle& style, const Place& place);

struct Window {
    /// The panel: put the contents in it. The ribbon takes its top 60 units.
    SceneObject& panel;
    Text& title;
};

/// A cream panel under a title ribbon. 620 is a good width.
Window addWindow(SceneObject& parent, std::string title, const Place& place);
/// The same on a band that is wider than the screen, its "Background". The panel is the part that is always in view.
Window addBanner(SceneObject& parent, std::string title, const Place& place);
/// A darker well inside a panel.
Image& addInset(SceneObject& parent, std::string name, const Place& place);
/// A plum plate inside a panel, on which white and gold texts stand out.
SceneObject& addPlate(SceneObject& parent, std::string name, const Place& place);

struct CaptionButton {
    Button& button;
    Text& label;
};

// Buttons make no sound of their own: their handlers do.
CaptionButton addButton(SceneObject& parent, std::string name, std::string caption, const Place& place,
                        Tint tint = Tint::Green);
Button& addRoundButton(SceneObject& parent, std::string name, Sprite icon, const Place& place, Tint tint = Tint::Pink);
/// Any sprite as a button.
Button& addImageButton(SceneObject& parent, std::string name, Sprite sprite, const Place& place);
/// "CloseButton", on the panel's top right corner.
Button& addCloseButton(SceneObject& panel);

/// Slowly turning rays, to stand behind a prize.
Image& addRays(SceneObject& parent, const Place& place, Color color = GOLD);
/// Makes the object breathe, to draw the eye. It leaves the object's scale alone.
void pulse(SceneObject& object, float amount = 0.04f);

} // namespace Kit
