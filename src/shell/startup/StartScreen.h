#pragma once

#include "net/ServerError.h"
#include "shell/startup/InitialData.h"
#include "shell/startup/TesterPanel.h"

class GirlController;
class IntroScene;

/// The play buttons that start-up ends on, and the login and logout behind them.
class StartScreen final : public Component {
public:
    struct PlayButton {
        /// The social network's sign: Play logs in first.
        Ref<SceneObject> fbImage;
        Ref<SceneObject> playText;
    };

    void Configure(const StartScreenOptions& options);
    void PreSetupPlayButtons();
    void ShowPlayButtons();

    void Play();
    /// Logs out a player who is logged in.
    void PlayAsGuest();
    void JumpGirl();

    void update() override;

    /// For a player who is logged in.
    Ref<SceneObject> playButtonsSet1;
    Ref<SceneObject> playButtonsSet2;
    std::vector<PlayButton> playButtons;
    /// The label of the guest button, which is its parent.
    Ref<Text> playAsGuestText;
    Ref<Text> bonusText;
    Ref<GirlController> girl;
    Ref<IntroScene> intro;
    Ref<TesterPanel> testerPanel;

private:
    void SetPlayBtnView();
    void BlockButtons(bool blocked);
    void UnblockButtons() { BlockButtons(false); }
    void EnterAsMember();
    void EnterGame(bool hasPlayed);
    void LoadMap();
    void Logout();
    void LogoutCallback();
    void NewInit();
    void NewInitResult(const Json& reply, const ServerErrors& errors);

    bool showSecondSet = false;
    int mobSocialAuthCount = 0;
    bool waitForIntroEnd = false;
    /// Start-up has shown a set of play buttons: the levels are stored, and a button can take the player in.
    bool playButtonsShown = false;
};
