#pragma once

#include "platform/core/Json.h"

#include <array>
#include <map>
#include <vector>

namespace AdType {
constexpr const char* INTERSTITIAL = "interstitial";
constexpr const char* REWARDED = "rewarded";
} // namespace AdType

namespace Match3Core::Menu::Control {

/// The moments of play at which an advert or an offer can show.
namespace ShowPointType {
constexpr const char* BY_BUTTON = "byButton";
constexpr const char* BANK_CANCELED = "bankCanceled";
constexpr const char* LEVEL_LOSE = "levelLose";
constexpr const char* LEVEL_QUIT = "levelQuit";
constexpr const char* ENTER_GAME = "enterGame";
constexpr const char* LEVEL_WIN = "levelWin";
constexpr const char* BUTTON_CLICK = "buttonClick";
/// Those that are counted.
inline constexpr std::array SHOW_POINT_TYPES = {BANK_CANCELED, LEVEL_LOSE, ENTER_GAME,
                                                LEVEL_WIN,     LEVEL_QUIT, BUTTON_CLICK};
} // namespace ShowPointType

/// How often one show point has been reached in this run.
struct ShowPointData {
    std::string type;
    int showCount = 0;
};

/// A counter for each of the counted show points.
class ShowPointCounters {
public:
    ShowPointCounters();

    /// The new count, or none for a show point that is not counted.
    std::optional<int> reach(const std::string& showPointType);

private:
    std::vector<ShowPointData> _showPointsData;
};

/// The server's rule for one show point.
struct ShowParams {
    static constexpr int ANY = -1;

    /// Both throw FormatError. A value that is not a list gives no rules.
    static ShowParams fromObject(const Json& source);
    static std::vector<ShowParams> vectorFromArray(const Json& sourceArray);

    /// Whether any of `rules` asks for a showing now.
    static bool anyMustShow(const std::vector<ShowParams>& rules, const std::string& showPointType,
                            int showPointReachedCount, int sessionNumber);
    bool getMustShow(int showPointReachedCount, int sessionNumber) const;

    std::string showPoint;
    int startFrom = ANY;
    /// Carried only.
    int every = 1;
    int sessionNum = ANY;
    std::string adType = AdType::INTERSTITIAL;
};

} // namespace Match3Core::Menu::Control

namespace ShowPointType = Match3Core::Menu::Control::ShowPointType;
using Match3Core::Menu::Control::ShowParams;
using Match3Core::Menu::Control::ShowPointCounters;
