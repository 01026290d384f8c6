#pragma once

#include "platform/core/Json.h"
#include "platform/desktop/GameWindow.h"

/// The measurements that play the game in this process. Each answers an object of figures.
namespace Bench {

/// Plays every level once, headless: "realtime_ratio" and "step_p999_ms".
Json measureLogic();
/// Draws every frame of some turns on a full board: "draw_ms".
Json measureDrawing(GameWindow::Size size);
/// Goes through all levels from the map, in a window: "scene_load_ms", "rss_mib_after_15" and "rss_mib_after_150".
Json measureCampaign(GameWindow::Size size);

double percentile(std::vector<double> values, double share);

} // namespace Bench
