#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/SceneObject.h"
#include "shell/menus/IMenu.h"

/// The base of every menu: it pops in, shrinks away, and reports both.
class StandartMenu : public Component, public IMenu {
public:
    /// Keeps the callbacks. A close that is still running is finished first.
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    /// A menu that is already closing goes on closing.
    void StartShowAnimation() override;
    /// Calls `showCallback`.
    void ShowComplete() override;
    void Hide() override;
    /// Ignored while a close is running.
    void StartCloseAnimation() override;
    /// Raises `menuClosed`, calls `completeCallback` and deactivates the object, in that order.
    void CloseComplete() override;
    void SetOver() override {}

    bool interactable() const { return interactable_; }
    /// Switches every active button and scroll view of the menu.
    void setInteractable(bool value);
    /// The scale at which the menu stands when it is shown; the screen's shape may grow a window.
    float restScale() const { return restScale_; }
    void setRestScale(float scale);

protected:
    /// As CloseComplete, but the object is deactivated before `completeCallback` is called.
    void CloseBeforeCallback();
    bool isClosing() const { return closeTween_.isActive(); }

    /// How small the close animation makes it.
    float closedScale = 0;

private:
    void growTo(float time);

    bool interactable_ = true;
    float restScale_ = 1;
    Tween showTween_;
    Tween closeTween_;
    /// Tells when a listener of the close has opened the menu again.
    int openings_ = 0;
};
