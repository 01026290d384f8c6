#pragma once

#include "shell/menus/StandartMenu.h"

class Text;

/// Asks whether the player likes the game, and then for a rating or for feedback.
class RateUsMenu final : public StandartMenu {
public:
    /// Set in the settings once the player has rated or declined for good.
    static constexpr const char* ANSWERED_KEY = "rateUsMenu";

    void StartShowAnimation() override;

    void SubmitAction();
    void CancelAction();

    Ref<Text> TextDescription;
    /// Each has its label among its children.
    Ref<SceneObject> ButtonSubmit;
    Ref<SceneObject> ButtonCancel;

private:
    enum class ReviewStage { LikeDislike, SendReview, SendFeedback };

    void SwitchTo(ReviewStage next);
    void OnRateClick();
    void OnLaterClick();
    void OnFeedbackUrl();
    void OnNeverClick();

    ReviewStage stage = ReviewStage::LikeDislike;
};
