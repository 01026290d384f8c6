#pragma once

#include <string>

/// Creates the objects of the scene "Preloader", whose start-up talks to the game server at `serverUrl`.
void buildPreloaderScene(const std::string& serverUrl);
