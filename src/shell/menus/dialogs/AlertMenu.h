/*
 * Pairs a notice with the record that carries its text; Init puts the text into `desc`, and
 * OkAction closes the window without animation.
 */
#pragma once

#include "shell/menus/dialogs/InstantMenu.h"

class Text;

struct AlertMenuParams : MenuParams {
    explicit AlertMenuParams(std::string text) : desc(std::move(text)) {}

    std::string desc;
};

/// A notice with one button.
class AlertMenu final : public InstantMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;

    void OkAction();

    Ref<Text> desc;
    Ref<Text> buttonText;
    Ref<SceneObject> backgroundImage;
};
