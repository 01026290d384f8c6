/*
 * Builds the comics menu under `parent`, with its clicks connected.
 */
#pragma once

#include "meta/comics/ComicsMenu.h"

ComicsMenu& makeComicsMenu(SceneObject& parent);
