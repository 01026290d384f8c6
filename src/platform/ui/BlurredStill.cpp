/*
 * Takes a fresh number at each enabling and hands it to the painter with every draw.
 */
#include "platform/ui/BlurredStill.h"

#include "platform/render/Brush.h"

void BlurredStill::onEnable() {
    static int stillsTaken = 0;
    still_ = ++stillsTaken;
}

void BlurredStill::draw(Brush& brush) const {
    brush.painter.drawBlurredStill(still_, brush.faded(color));
}
