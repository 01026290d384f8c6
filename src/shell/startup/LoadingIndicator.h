#pragma once

#include "platform/scene/SceneObject.h"

class Slider;
class Text;

namespace Match3Core::Network {

/// The loading bar, with its caption and percentage.
class LoadingIndicator final : public Component {
public:
    float loadProgress() const { return loadProgress_; }
    /// Redraws only when the whole percentage changes.
    void setLoadProgress(float value);
    void IndicatorChange(float value);
    /// Fades out, so that a quick start does not make it flash.
    void Hide();

    void awake() override { IndicatorChange(0); }

    std::string loadingViewText;
    Ref<Slider> loadingProgreessBar;
    Ref<Text> loadingProgreessText;

private:
    float loadProgress_ = 0;
};

} // namespace Match3Core::Network

using Match3Core::Network::LoadingIndicator;
