#pragma once

#include "platform/core/Event.h"
#include "shell/menus/MenuParams.h"

/// A dialog on the menu canvas, as the menu manager sees it.
class IMenu {
public:
    virtual ~IMenu() = default;

    virtual void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) = 0;
    virtual void StartShowAnimation() = 0;
    virtual void ShowComplete() = 0;
    /// At once, without animation or notification.
    virtual void Hide() = 0;
    virtual void StartCloseAnimation() = 0;
    virtual void CloseComplete() = 0;
    /// The menu is being shown over the others, outside the manager's lists.
    virtual void SetOver() = 0;

    /// Called when the show animation has finished.
    OnComplete showCallback;
    /// Called when the menu has closed.
    OnComplete completeCallback;
    /// Raised when the menu has closed; the manager relies on it to take the menu off its list.
    Event<IMenu&> menuClosed;
};
