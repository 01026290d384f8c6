#pragma once

#include "shell/menus/StandartMenu.h"

/// Asks before a running level is given up.
class QuitMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;

    void QuitButtonAction();
    void ContinueButtonAction();
};
