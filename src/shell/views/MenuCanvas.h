#pragma once

class MenuManager;

/// The one canvas with every menu, the dimming behind them, the tutorial overlay and the scene-change cover.
MenuManager& makeMenuCanvas();
