/*
 * Decides which menu is on top, which ones are hidden beneath it and which wait their turn.
 * AddMenu hands the record to the menu and passes it to ShowMenu, which puts it at the front of
 * `showMenus` or at the end of `menusQueue`. When a menu raises `menuClosed`, MenuCloseHandler
 * uncovers the next one beneath or, failing that, starts the first in the queue. Dimming and
 * blocking are switched along with this, but menus shown with `over` stay out of the lists and do
 * not block.
 */
#include "shell/menus/MenuManager.h"

#include "level/boosters/BoostersManager.h"
#include "level/tutorial/GPTutorialView.h"
#include "platform/core/Log.h"
#include "platform/io/Device.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/YesNoDialog.h"
#include "services/lang/LangManager.h"
#include "services/social/FacebookLoginOffer.h"
#include "shell/EventManager.h"

namespace {

constexpr float DIM_TIME = 0.2f;
constexpr Color CLEAR{0, 0, 0, 0};

bool contains(const std::vector<IMenu*>& list, const IMenu& menu) {
    return std::find(list.begin(), list.end(), &menu) != list.end();
}

void dropCallbacks(IMenu& menu) {
    menu.menuClosed.clear();
    menu.showCallback = {};
    menu.completeCallback = {};
}

void askToQuit() {
    askYesNo({localized("quitGameTitle"), localized("quitGameDescription"), localized("RatingRequestBtnLabelYes"),
              localized("RatingRequestBtnLabelNo")},
             unowned<bool>([](bool yes) {
                 if (yes)
                     App::quit();
             }));
}

} // namespace

void MenuManager::awake() {
    // The dimmed colour must be kept before the layer is cleared, since ShowBackground fades back
    // to it.
    backgroundColor = background->color;
    background->color = CLEAR;
    background->raycastTarget = false;
}

void MenuManager::update() {
    // The back key answers an open question as "No" does, and asks only when none is open.
    if (Input::keyUp(Key::Back) && !dismissYesNo())
        askToQuit();
}

IMenu* MenuManager::GetMenu(std::string_view menuId) const {
    const auto found = menus.find(menuId);
    return found == menus.end() ? nullptr : found->second.get();
}

std::string_view MenuManager::topMenuId() const {
    for (const auto& [id, menu] : menus)
        if (menuIsShowed() && menu.get() == showMenus.front())
            return id;
    return {};
}

IMenu* MenuManager::AddMenu(std::string_view menuId, ShowPriority priority, const MenuParams& parameters,
                            OnComplete onShowCallback, OnComplete onCompleteCallback, bool over) {
    IMenu* menu = GetMenu(menuId);
    if (!menu)
        return nullptr;
    try {
        // Init runs before the menu is listed or the scene dimmed, so a wrong record leaves the
        // lists, the background and the blocking untouched.
        menu->Init(parameters, std::move(onShowCallback), std::move(onCompleteCallback));
    } catch (const WrongMenuParams& error) {
        Log::warning("The menu \"{}\" was not opened: {}", menuId, error.what());
        return nullptr;
    }
    // Removing first keeps a menu that is opened repeatedly from being handled twice per close,
    // and drops the handler of an earlier listed opening when this one is `over`.
    menu->menuClosed.remove(this, &MenuManager::MenuCloseHandler);
    if (!over)
        menu->menuClosed.add(this, &MenuManager::MenuCloseHandler);
    ShowMenu(*menu, priority, over);
    return menu;
}

void MenuManager::ShowMenu(IMenu& menu, ShowPriority priority, bool over) {
    if (&menu != GetMenu(MenuType::COMICS_MENU))
        ShowBackground();
    if (over) {
        menu.SetOver();
        menu.StartShowAnimation();
        return;
    }
    SetBlockEnabled(true);
    // With nothing shown, a Low menu goes straight on to the top; this is how the queue's first
    // menu gets through when MenuCloseHandler passes it here. A menu that is already shown or
    // queued is not queued again.
    if (menuIsShowed() && priority == ShowPriority::Low) {
        if (!contains(showMenus, menu) && !contains(menusQueue, menu))
            menusQueue.push_back(&menu);
        return;
    }
    if (menuIsShowed())
        showMenus.front()->Hide();
    // It is listed before it shows, since a menu without an animation may close again within that call.
    std::erase(menusQueue, &menu);
    std::erase(showMenus, &menu);
    showMenus.insert(showMenus.begin(), &menu);
    menu.StartShowAnimation();
}

// For example, A is shown, B comes with High and C with Low: the lists are B, A and C. Closing B
// brings A back, and closing A then opens C. If A closes while B covers it, A only leaves the
// list, and B keeps its dimming and blocking.
void MenuManager::MenuCloseHandler(IMenu& menu) {
    const bool wasCovered = menuIsShowed() && showMenus.front() != &menu;
    std::erase(showMenus, &menu);
    std::erase(menusQueue, &menu);
    if (wasCovered)
        return;
    CloseBackground();
    SetBlockEnabled(false);
    if (menuIsShowed())
        ShowMenu(*showMenus.front(), ShowPriority::High, false);
    else if (!menusQueue.empty())
        ShowMenu(*menusQueue.front(), ShowPriority::Low, false);
}

void MenuManager::Close(std::string_view type) {
    if (IMenu* menu = GetMenu(type)) {
        // Hide raises no `menuClosed`, so the menu is taken off both lists by hand, and nothing
        // beneath it or in the queue is opened in its place.
        std::erase(menusQueue, menu);
        std::erase(showMenus, menu);
        dropCallbacks(*menu);
        menu->Hide();
    }
}

void MenuManager::CloseAll(bool destroy) {
    CloseBackground();
    menusQueue.clear();
    showMenus.clear();
    // The search goes through the canvas rather than the lists, because a menu shown with `over`
    // is in neither.
    for (IMenu* menu : object().getAllInChildren<IMenu>()) {
        if (destroy)
            dropCallbacks(*menu);
        menu->Hide();
    }
    HideFbOffer();
    if (gpTutorialView)
        gpTutorialView->object().setActive(false);
}

void MenuManager::ShowBackground() {
    FadeBackground(backgroundColor, true);
}

void MenuManager::CloseBackground() {
    FadeBackground(CLEAR, false);
}

void MenuManager::FadeBackground(Color color, bool catchTouches) {
    // Touches are caught or let through at once, while the colour takes 0.2 s to follow.
    background->raycastTarget = catchTouches;
    killTweens(*background);
    tweenColor(*background, color, DIM_TIME);
}

void MenuManager::SetBlockEnabled(bool value) {
    // An active booster holds the blocking: a menu that closes meanwhile cannot lift it. Switching
    // it on is not held back.
    if (!value && BoostersManager::boosterIsActive)
        return;
    EventManager::BlockMap(value);
    EventManager::BlockHud(value);
    EventManager::BlockPlayField(value);
}

void MenuManager::ShowFbOffer(const std::string& title) {
    if (fbLoginOffer)
        fbLoginOffer->Show(title);
}

void MenuManager::HideFbOffer() {
    if (fbLoginOffer)
        fbLoginOffer->Hide();
}
