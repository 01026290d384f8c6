/*
 * Declares the functions that build the two episode menus under a parent.
 */
#pragma once

#include "meta/episodes/EpisodeCompleteMenu.h"
#include "meta/episodes/OpenEpisodeMenu.h"

EpisodeCompleteMenu& makeEpisodeCompleteMenu(SceneObject& parent);
OpenEpisodeMenu& makeOpenEpisodeMenu(SceneObject& parent);
