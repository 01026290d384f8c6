#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/menus/IMenuManager.h"
#include "shell/menus/IconsHolder.h"

#include <map>

class FacebookLoginOffer;
class GPTutorialView;
class Image;
class SceneLoadController;

/// Opens the menus of the one menu canvas, in turn, and dims and blocks the scene behind them.
class MenuManager final : public Component, public IMenuManager {
public:
    IMenu* AddMenu(std::string_view menuId, ShowPriority priority, const MenuParams& parameters = {},
                   OnComplete onShowCallback = {}, OnComplete onCompleteCallback = {}, bool over = false) override;
    void CloseAll(bool destroy) override;
    /// Removes one menu at once, without its callbacks. The dimming and the blocking stay.
    void Close(std::string_view type);

    /// The window of that id, open or not; null when there is none.
    IMenu* GetMenu(std::string_view menuId) const;
    bool menuIsShowed() const { return !showMenus.empty(); }
    /// The id of the menu on top; empty when none is shown.
    std::string_view topMenuId() const;

    void ShowBackground();
    void CloseBackground();
    /// Blocks or unblocks the map, the level's panels and the board.
    void SetBlockEnabled(bool value);

    void ShowFbOffer(const std::string& title);
    void HideFbOffer();

    void awake() override;
    void update() override;

    /// The windows, by id.
    std::map<std::string, Ref<IMenu>, std::less<>> menus;
    /// The dimming layer, in its dimmed colour until the manager awakes.
    Ref<Image> background;
    Ref<SceneLoadController> SceneLoadingMenu;
    Ref<FacebookLoginOffer> fbLoginOffer;
    Ref<GPTutorialView> gpTutorialView;
    ::IconsHolder IconsHolder;

private:
    void ShowMenu(IMenu& menu, ShowPriority priority, bool over);
    void MenuCloseHandler(IMenu& menu);
    void FadeBackground(Color color, bool catchTouches);

    /// The first is on top; the others are hidden beneath it.
    std::vector<IMenu*> showMenus;
    std::vector<IMenu*> menusQueue;
    Color backgroundColor;
};
