#pragma once

#include "platform/ui/Text.h"

namespace Match3Core::Menu::Comics {

/// The speech bubble.
class DialogController final : public Component {
public:
    static constexpr Color Purpure() { return Color::bytes(188, 40, 158); }

    /// Shows the bubble, pointing at the speaker's side.
    void SetDialogText(std::string str, bool speakerOnLeft);

    Ref<SceneObject> dialogContainer;
    Ref<SceneObject> nextButton;
    Ref<SceneObject> dialogPointer;
    Ref<Text> text;
};

} // namespace Match3Core::Menu::Comics
