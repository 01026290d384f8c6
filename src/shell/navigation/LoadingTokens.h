#pragma once

#include "platform/scene/SceneObject.h"

/// Three sweets that circle while the player waits. Their clip brings each to the front in its turn.
class LoadingTokens final : public Component {
public:
    static constexpr const char* CLIP = "LoadingAnimation";

    struct Token {
        Ref<SceneObject> sweet;
        Ref<SceneObject> shadow;
    };

    void RedUp() { raise(red, blue, yellow); }
    void BlueUp() { raise(blue, yellow, red); }
    void YellowUp() { raise(yellow, red, blue); }

    Token red, blue, yellow;

private:
    static void raise(const Token& front, const Token& middle, const Token& back) {
        for (const Token* token : {&front, &middle, &back}) {
            token->sweet->setSiblingIndex(0);
            token->shadow->setSiblingIndex(0);
        }
    }
};
