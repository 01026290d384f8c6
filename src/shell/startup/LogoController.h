/*
 * Picks one of two sprites, the Russian one for RU and the Latin one for any other language. The
 * choice is made once, in awake, so the sprite does not follow a later change of language.
 */
#pragma once

#include "platform/ui/Image.h"
#include "services/lang/LangManager.h"

/// Shows the title in the player's alphabet.
class LogoController final : public Component {
public:
    LogoController(Sprite latin, Sprite russian) : enSprite(latin), ruSprite(russian) {}

    void awake() override {
        const bool russian = LangManager::instance().lang() == Match3Core::Localization::Languages::RU;
        object().get<Image>()->sprite = russian ? ruSprite : enSprite;
    }

private:
    Sprite enSprite;
    Sprite ruSprite;
};
