/*
 * Keeps a value within 0 to 1, shows it through the fill box's anchors and reports changes. Finger
 * and code both go through setValue, but interactable holds back the finger alone.
 */
#include "platform/ui/Slider.h"

void Slider::setValue(float newValue) {
    const float before = std::exchange(value_, math::clamp01(newValue));
    showValue();
    if (before != value_)
        onValueChanged(value_);
}

void Slider::awake() {
    showValue();
}

void Slider::onPointerDown(Vec2 point) {
    onDrag(point);
}

void Slider::onDrag(Vec2 point) {
    if (interactable) {
        const Rect box = object().rect().screenRect();
        // On a box from 100 to 300, a finger at 150 sets 0.25.
        setValue((point.x - box.min.x) / box.size().x);
    }
}

void Slider::showValue() {
    if (fillBox) {
        fillBox->rect().anchorMin.x = 0;
        fillBox->rect().anchorMax.x = value_;
    }
}
