/*
 * Holds an episode's lock state and the countdown that can open it. The end time alone does not
 * say that a countdown is running, so a separate flag does, and the time left is reported with
 * that flag in mind. Nothing here fires by itself: CheckUnlockTimer has to be called for an
 * expired countdown to take effect.
 */
#include "net/offline/player/EpisodeData.h"

#include "net/Register.h"

namespace Match3Core::Virtual::Server::DataManagers::Episode {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

/// A countdown with no more than this left has run out.
constexpr milliseconds TOLERANCE = 1s;
/// The time left that an open episode reports.
constexpr milliseconds OPENED = -86'400'452ms;

} // namespace

EpisodeData EpisodeData::fromObject(const Json& obj) {
    EpisodeData episode;
    episode.id = Fields::integer(obj, "id");
    episode.updateData(obj);
    // The saved end time comes first; otherwise "unlockTimeout" is counted from now, and with
    // neither the end already lies 1 ms in the past.
    const auto savedTime = Deadline::saved(obj, "unlockDateTime");
    episode.unlockDateTime =
        savedTime.value_or(Deadline::after(milliseconds(Fields::integer(obj, "unlockTimeout", -1))));
    // The time that was left says more than the date, which is in the future whenever the clock has been set back.
    episode.timerHasBeenStarted = Fields::flag(obj, "timerHasBeenStarted", false) ||
                                  Fields::integer(obj, "unlockTimeout", episode.unlockDateTime.remainingClamped()) > 0;
    return episode;
}

void EpisodeData::updateData(const Json& obj) {
    startLevelIndex = Fields::integer(obj, "startLevelIndex", startLevelIndex);
    finishLevelIndex = Fields::integer(obj, "finishLevelIndex", finishLevelIndex);
    unlocked = Fields::flag(obj, "unlocked", unlocked);
    justOpened = Fields::flag(obj, "justOpened", justOpened);
    packId = Fields::text(obj, "packId", packId);
    // A positive time left turns the countdown on; nothing in this method turns it off.
    if (Fields::integer(obj, "unlockTimeout", unlockTimeout()) > 0)
        timerHasBeenStarted = true;
}

Json EpisodeData::getObjectData() const {
    return {
        {"id", id},
        {"startLevelIndex", startLevelIndex},
        {"finishLevelIndex", finishLevelIndex},
        {"unlocked", unlocked},
        {"justOpened", justOpened},
        {"unlockTimeout", unlockTimeout()},
        {"unlockDateTime", unlockDateTime.toText()},
        {"packId", packId},
        {"timerHasBeenStarted", timerHasBeenStarted},
    };
}

int EpisodeData::unlockTimeout() const {
    const int left = unlockDateTime.remainingClamped();
    // Without a running countdown, 5000 left is reported as 0, while -200 stays -200.
    return timerHasBeenStarted ? left : std::min(left, 0);
}

void EpisodeData::startUnlock() {
    unlockDateTime = Deadline::after(std::chrono::minutes(Register::episodeTimeOutMinutes));
    timerHasBeenStarted = true;
}

void EpisodeData::CheckUnlockTimer() {
    // With 800 ms left it opens already; without a started countdown it stays shut, however old
    // the end time.
    if (!unlocked && timerHasBeenStarted && unlockDateTime.remaining() <= TOLERANCE) {
        unLockEpisode();
        // Has to follow unLockEpisode, which clears the flag.
        justOpened = true;
    }
}

void EpisodeData::unLockEpisode() {
    unlocked = true;
    justOpened = false;
    // Puts the end a little over a day back, so that an open episode reports a negative time left.
    unlockDateTime = Deadline::after(OPENED);
    timerHasBeenStarted = false;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Episode
