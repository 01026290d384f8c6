#pragma once

#include "meta/comics/ComicsData.h"
#include "meta/comics/DialogController.h"
#include "meta/comics/characters/ComicsCharacterController.h"
#include "platform/ui/BlurredStill.h"
#include "platform/ui/Button.h"
#include "shell/menus/StandartMenu.h"

#include <array>

namespace Match3Core::Menu::Params {

struct ComicsMenuParams : MenuParams {
    ComicsMenuParams(int episode, std::string type, OnComplete onClosed = {})
        : episodeId(episode), comicsType(std::move(type)), onCompleteShowCallback(std::move(onClosed)) {}

    int episodeId;
    /// A ComicsType.
    std::string comicsType;
    OnComplete onCompleteShowCallback;
};

} // namespace Match3Core::Menu::Params

namespace Match3Core::Menu::Comics {

/// Plays one dialogue of the story, line by line, over a blurred still of the map.
class ComicsMenu final : public StandartMenu {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void StartShowAnimation() override;
    void ShowComplete() override;
    void StartCloseAnimation() override;
    void CloseComplete() override;

    /// Goes on to the next line, or closes after the last.
    void Skip() { SpeachCompleted(); }
    void SkipAll();

    Ref<BlurredStill> blurBackground;
    Ref<Button> nextButton;
    Ref<Button> skip;
    Ref<DialogController> dialog;
    /// The characters' parent: one of its units is one of the map.
    Ref<SceneObject> stage;
    /// By PositionsType.
    std::array<Ref<SceneObject>, 2> points;

private:
    void clearStage();
    Routine enter();
    void CreateComics();
    void takeNext();
    void ShowNextSpeech();
    void SpeachCompleted();
    void SpeechShowed(ComicsCharacterController& character);
    const DialogData* currentLine() const;
    void slideSkipButton(Vec2 target);

    ComicsData _comicsData;
    std::size_t _currentDialogIndex = 0;
    std::vector<Ref<ComicsCharacterController>> characters;
    OnComplete _onCompleteShow;
    bool ending_ = false;
};

} // namespace Match3Core::Menu::Comics

using Match3Core::Menu::Comics::ComicsMenu;
using Match3Core::Menu::Params::ComicsMenuParams;
