#pragma once

#include "platform/ui/Text.h"

namespace Match3Core::Menu::Comics {

/// The speech bubble.
class DialogController final : public Component {
public:
    static constexpr Color Purpure() { return Color::bytes(188, 40, 158); }

    /// Shows the bubble, pointing at the speaker's side, fitted to the text.
    void SetDialogText(std::string str, bool speakerOnLeft);

    Ref<SceneObject> dialogContainer;
    Ref<SceneObject> nextButton;
    Ref<SceneObject> dialogPointer;
    Ref<Text> text;
    /// The bubble's size for the longest lines; a shorter text takes a smaller one, down to `smallest`. Its bottom,
    /// with the tail and the next button, stays where it is.
    Vec2 largest{600, 270};
    Vec2 smallest{320, 150};
    /// Between the text and the bubble's edges, in all.
    Vec2 margins{80, 94};

private:
    void fitToText();
};

} // namespace Match3Core::Menu::Comics
