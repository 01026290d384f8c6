/*
 * Tints a ribbon by walking the renderers of its two parts, main colour on the part itself and
 * additional colour below it, then shows it until a timed Kill.
 */
#include "pieces/effects/StripedCandyTape.h"

#include "pieces/effects/EffectManager.h"
#include "platform/render/Renderer.h"

void StripedCandyTape::SetTapeColor(int color) {
    const auto [mainColor, additionalColor] = EffectManager::GetMatreialColorsForColor(color);
    for (const SceneObject* part : {TapeBase, TapeLine})
        for (Renderer* renderer : part->getAllInChildren<Renderer>(true))
            renderer->color = &renderer->object() == part ? mainColor : additionalColor;
}

void StripedCandyTape::Enable() {
    object().setActive(true);
    invoke(&StripedCandyTape::Kill, killDelay);
}
