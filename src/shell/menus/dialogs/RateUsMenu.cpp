/*
 * Leads the player through two questions with the same two buttons. The first answer chooses the
 * second question: yes leads to the rating, no to feedback. The stage field decides what a press
 * means, SwitchTo changes it together with the texts, and each answer to a second question starts
 * the close.
 */
#include "shell/menus/dialogs/RateUsMenu.h"

#include "platform/io/Device.h"
#include "platform/io/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/lang/LangManager.h"
#include "services/util/GameSettings.h"

void RateUsMenu::StartShowAnimation() {
    StandartMenu::StartShowAnimation();
    // Puts the dialog back at the first question, since an earlier showing may have ended at a
    // later stage.
    SwitchTo(ReviewStage::LikeDislike);
}

void RateUsMenu::SwitchTo(ReviewStage next) {
    // Indexed by the value of ReviewStage, so both orders must match: SendFeedback is 2 and takes
    // RatingRequestText3.
    constexpr const char* QUESTIONS[] = {"RatingRequestText1", "RatingRequestText2", "RatingRequestText3"};
    stage = next;
    TextDescription->text = localized(QUESTIONS[static_cast<int>(stage)]);
    ButtonSubmit->getInChildren<Text>(true)->text = localized("RatingRequestBtnLabelYes");
    ButtonCancel->getInChildren<Text>(true)->text = localized("RatingRequestBtnLabelNo");
}

void RateUsMenu::SubmitAction() {
    switch (stage) {
    case ReviewStage::LikeDislike:
        return SwitchTo(ReviewStage::SendReview);
    case ReviewStage::SendReview:
        return OnRateClick();
    case ReviewStage::SendFeedback:
        return OnFeedbackUrl();
    }
}

void RateUsMenu::CancelAction() {
    switch (stage) {
    case ReviewStage::LikeDislike:
        return SwitchTo(ReviewStage::SendFeedback);
    case ReviewStage::SendReview:
        return OnLaterClick();
    case ReviewStage::SendFeedback:
        return OnNeverClick();
    }
}

void RateUsMenu::OnRateClick() {
    StartCloseAnimation();
    // Stored even when no store address is configured and nothing opens.
    settingsStore().setInt(ANSWERED_KEY, 1);
    if (const std::string store = gameSetting("storeUrl"); !store.empty())
        device().openUrl(store + App::identifier());
}

void RateUsMenu::OnLaterClick() {
    // ANSWERED_KEY stays untouched here, unlike in OnRateClick and OnNeverClick.
    StartCloseAnimation();
}

void RateUsMenu::OnFeedbackUrl() {
    device().openUrl(gameSetting("feedbackUrl"));
    StartCloseAnimation();
}

void RateUsMenu::OnNeverClick() {
    settingsStore().setInt(ANSWERED_KEY, 1);
    StartCloseAnimation();
}
