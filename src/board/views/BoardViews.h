#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

class PlayField;

/// The board's object with its touch controller, ready for `PlayField::Init`.
PlayField& makePlayField();

/// One corner piece of the tiles and their frame.
SpriteRenderer& addTileCorner(SceneObject& tile, int tileCode, bool useCheckers, bool movingTile);

// These start inactive, and pop up when they are activated. `cellCentre` is local to `parent`.
SceneObject& makeIngredientsExit(SceneObject& parent, Vec3 cellCentre);
/// On the lower edge of a portal's entrance.
SceneObject& makePortalBottom(SceneObject& parent, Vec3 cellCentre);
/// On the upper edge of a portal's exit.
SceneObject& makePortalTop(SceneObject& parent, Vec3 cellCentre);
