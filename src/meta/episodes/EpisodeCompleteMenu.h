#pragma once

#include "meta/episodes/EpisodeWindow.h"
#include "net/ServerError.h"
#include "platform/ui/Text.h"

namespace Match3Core::Menu::Params {

struct EpisodeCompleteMenuParams : MenuParams {
    explicit EpisodeCompleteMenuParams(int finishedEpisode) : episodeId(finishedEpisode) {}

    int episodeId;
};

} // namespace Match3Core::Menu::Params

using Match3Core::Menu::Params::EpisodeCompleteMenuParams;

/// Celebrates a finished episode, and offers to share it.
class EpisodeCompleteMenu final : public EpisodeWindow {
public:
    void Init(const MenuParams& param, OnComplete onShow, OnComplete onComplete) override;
    void ShowComplete() override;
    void CloseComplete() override;

    /// Signs the player in first, when that is needed.
    void Share();

    Ref<Text> episodeNameText;

private:
    void Sharing();
    void ShareComplete();
    void NewInit();
    void NewInitResult(const Json& response, const ServerErrors& errors);
    void enableButtons() { setInteractable(true); }

    int episodeId = 0;
};
