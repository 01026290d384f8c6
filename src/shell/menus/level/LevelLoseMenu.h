#pragma once

#include "shell/menus/StandartMenu.h"

class Image;
class PurchasablePackage;
class Text;

/// Tells why the level was lost and offers to play on. It does not close itself: its listener does that.
class LevelLoseMenu final : public StandartMenu {
public:
    static constexpr int END_GAME_BTN = 0;
    static constexpr int PLAY_ON_BTN = 1;

    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void CloseComplete() override;

    void btnTouchedHandler(int id);

    Event<int> onButtonTouched;

    Ref<SceneObject> backgroundImage;
    Ref<SceneObject> objectivesContainer;
    Ref<SceneObject> tryAgainBtn;
    Ref<SceneObject> buyButton;
    Ref<Text> headLabel;
    Ref<Text> priceText;
    /// The sentence of a pack with one item.
    Ref<Text> buyBoosterWithoutImgText;
    /// The sentence of a larger pack, with the further items as pictures.
    Ref<SceneObject> buyBoostersWithImgContainer;
    Ref<Text> buyBoosterWithImgLabelStart;
    Ref<Text> buyBoosterWithImgLabelEnd;
    Ref<Image> buyBoosterImg1;
    Ref<Image> buyBoosterImg2;
    Ref<SceneObject> plusRect;
    Ref<SceneObject> plusRect1;

private:
    void DescribePack(PurchasablePackage& package);
};
