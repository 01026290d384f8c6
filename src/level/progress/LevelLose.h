#pragma once

#include "level/progress/LevelMenuParams.h"
#include "net/ServerError.h"

class LevelLoseMenu;

/// The offer to play on after one loss. It decides once its menu has closed and the server has answered, in whichever
/// order those come. Only the level's progress holds it, so it goes with the level.
class LevelLose final : public Helper {
public:
    static constexpr int END_GAME = 0;
    static constexpr int PLAY_ON = 1;

    LevelLose(LooseMenuParams lostLevel, bool almostWon) : loss(std::move(lostLevel)), almost(almostWon) {}

    void show();

    /// The player has given up, and the end request has gone out.
    OnComplete onEndRequested;
    Callback<int> onDecisionMade;

private:
    void levelLoseRequestCompleteHandler(const Json& responce, const ServerErrors& errors);
    void showMenu();
    void levelLoseButtonTouchedHandler(int buttonId);
    void buyPlayOn();
    void playOnPackagePurchaseCompleteHandler();
    void closeMenu();
    void menuClosed();
    void sendEndGameRequest();
    void endGameResponceReceivedHandler();
    void checkDecision();
    Json requestParams() const;

    LooseMenuParams loss;
    bool almost;
    std::shared_ptr<PurchasablePackage> endGamePackage;
    Ref<LevelLoseMenu> levelLoseMenu;
    int decision = END_GAME;
    bool menuIsClosed = false;
    bool responceIsReceived = false;
};
