#pragma once

#include "shell/menus/IMenu.h"
#include "shell/menus/MenuType.h"

#include <string_view>

enum class ShowPriority {
    /// Waits until no other menu is shown.
    Low,
    /// Hides the menu on top until it has closed itself.
    High,
};

class IMenuManager {
public:
    virtual ~IMenuManager() = default;

    /// Null when the id has no window or the record is not that window's. With `over` the menu shows above whatever
    /// is there, enters no list and blocks nothing.
    virtual IMenu* AddMenu(std::string_view menuId, ShowPriority priority, const MenuParams& parameters = {},
                           OnComplete onShowCallback = {}, OnComplete onCompleteCallback = {}, bool over = false) = 0;
    /// Hides everything at once and leaves the blocking as it is; `destroy` also drops the menus' callbacks.
    virtual void CloseAll(bool destroy) = 0;
};
