#pragma once

#include "board/model/TokenList.h"
#include "platform/render/Sprite.h"

class Animator;
class SceneObject;

/// The template of the pool of a `TokenTypes` kind, as a new root of the scene. One template serves every colour:
/// `Recycle` picks the sprites and moves the piece under the board.
BasicToken& makeTokenView(int type);
ElementToClear& makeClearTargetView(SceneObject& parent);
/// The cover of type `TOKEN_BLOCKER` or `TOKEN_MARMALADE_BLOCKER`, as a new root of the scene.
SceneObject& makeCoverView(int type);
/// The tier that lies `index` tiers above a multi-layer blocker's base.
Animator& makeBlockerLayerView(SceneObject& parent, int index);

/// `variant` is the piece's colour, an ingredient's kind or a clear target's layers.
Sprite tokenSprite(int type, int variant);
Sprite stripesSprite(int color, int direction);
