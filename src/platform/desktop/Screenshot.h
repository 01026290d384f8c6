#pragma once

#include <filesystem>

/// Draws the current engine's frame into a PNG file, without a display.
void saveScreenshot(const std::filesystem::path& file, int width, int height);
