#pragma once

#include <string>

/// Whether the scene has a text object named "debugText".
bool hasDebugText();

/// Appends a line to that text; without one the line is dropped.
void writeDebugText(const std::string& line);
