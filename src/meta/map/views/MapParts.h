#pragma once

#include "platform/ui/Button.h"

/// An object that lies on the leaning map.
SceneObject& addOnMap(SceneObject& parent, std::string name, Vec2 position);

/// An object in the world whose children are images and texts, measured in their pixels.
SceneObject& addPixelBox(SceneObject& parent, std::string name, Vec2 position = {});
void setGraphicsOrder(const SceneObject& root, int order);

/// A button in the world: unlike one of the interface, it lets a drag through to the camera, and a drag is no click.
/// `size` is in the object's own units.
Button& addWorldButton(SceneObject& object, Vec2 size);
