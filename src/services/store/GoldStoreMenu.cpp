/*
 * Shows the gold packs as cells that pop in one after another, and passes the picked pack to
 * whoever set the selection callback. Init builds the cells hidden and enlarged, ShowComplete
 * starts the routine that reveals them, and closing stops both the routine and its tweens.
 */
#include "services/store/GoldStoreMenu.h"

#include "meta/progress/UserDataManager.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"

void GoldStoreMenu::Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) {
    goldPackages = param.as<GoldStoreMenuParams>().goldPackages;
    StandartMenu::Init(param, std::move(onShow), std::move(onComplete));
    // The routine walks the cell list across its waits, so it must be stopped before
    // InitializeList replaces that list.
    popIn.stop();

    fitToScreen();
    balance->text = std::to_string(manager<UserDataManager>().balance());
    scrollView->buttonClicked = {this, &GoldStoreMenu::ButtonClicked};
    scrollView->InitializeList(goldPackages);
    for (const Ref<SceneObject>& cell : scrollView->cells) {
        cell->setActive(false);
        cell->setScale(1.4f);
    }
}

void GoldStoreMenu::ShowComplete() {
    popIn.stop();
    popIn = startRoutine(PopInCells());
    StandartMenu::ShowComplete();
    manager<MenuManager>().HideFbOffer();
}

Routine GoldStoreMenu::PopInCells() {
    // Cell k, counted from 0, starts at about 0.2 + 0.08k seconds: the third at 0.36, at full size
    // by 0.6.
    co_await seconds(0.2f);
    for (const Ref<SceneObject>& cell : scrollView->cells) {
        cell->setActive(true);
        tweenScale(*cell, 1, 0.24f).ease(Ease::OutBack);
        co_await seconds(0.08f);
    }
}

void GoldStoreMenu::StartCloseAnimation() {
    playSound(SoundType::WINDOW_CLOSE);
    // Stopped before the tweens are killed, or it could start new ones afterwards.
    popIn.stop();
    killTweens(object());
    for (const Ref<SceneObject>& cell : scrollView->cells)
        killTweens(*cell);
    CloseComplete();
}

void GoldStoreMenu::ButtonClicked(int id) {
    if (id >= 0 && id < std::ssize(goldPackages)) {
        const PackagePtr picked = goldPackages[id];
        purchasablePackageSelected(picked);
    }
}
