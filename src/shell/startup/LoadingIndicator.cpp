/*
 * Turns a share between 0 and 1 into a caption and a bar position. IndicatorChange draws what it
 * is given without storing it, so only setLoadProgress moves loadProgress.
 */
#include "shell/startup/LoadingIndicator.h"

#include "platform/core/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Match3Core::Network {

void LoadingIndicator::setLoadProgress(float value) {
    const int percent = math::roundToInt(value * 100);
    if (percent != math::roundToInt(loadProgress_ * 100)) {
        // Stored only on a redraw: from 0.5, a step to 0.504 is dropped, and 0.506 then shows 51%.
        loadProgress_ = value;
        IndicatorChange(static_cast<float>(percent) / 100);
    }
}

void LoadingIndicator::IndicatorChange(float value) {
    if (loadingProgreessText)
        loadingProgreessText->text = fmt::format("{}...{}%", loadingViewText, static_cast<int>(value * 100));
    if (loadingProgreessBar)
        loadingProgreessBar->setValue(value);
}

void LoadingIndicator::Hide() {
    object().setActive(false);
}

} // namespace Match3Core::Network
