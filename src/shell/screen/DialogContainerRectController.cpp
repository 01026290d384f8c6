/*
 * Shifts the box by whatever distance still separates its pointer from the target height, so that
 * the pointer, not the box's own origin, lands there.
 */
#include "shell/screen/DialogContainerRectController.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"

void DialogContainerRectController::update() {
    const float screenHeight = Screen::size().y;
    const float toPointerHeight = pointerY * screenHeight - pointer->screenPosition().y;
    // Turns negative once the box sticks out above the screen, and the smaller value then pushes
    // it back down.
    const float roomAbove = screenHeight - object().rect().screenRect().max.y;

    const Camera& camera = Camera::main();
    const Vec3 onScreen = camera.worldToScreen(object().position());
    object().setPosition(
        camera.screenToWorld({onScreen.x, onScreen.y + std::min(toPointerHeight, roomAbove)}, onScreen.z));
}
