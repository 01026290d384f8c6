#pragma once

/// The game's drawing layers, from the back to the front.
namespace SortingLayer {
enum : int {
    Background = -1,
    Default = 0,
    BoardTiles,
    ElementsToClear,
    Shadow,
    Pieces,
    SwapOver,
    Effects,
    /// The level's and the map's panels.
    Hud,
    /// The shade behind menus.
    Dimming,
    /// What stays bright above the shade, such as the gold balance.
    GameUI,
    /// A character behind a menu.
    Character,
    Menu,
    FairyLayer,
    CharacterOnMenu,
    Spider,
    TopLayer,
    Tutorial,
    /// The scene-change cover and adverts.
    Overlay,
};
} // namespace SortingLayer
