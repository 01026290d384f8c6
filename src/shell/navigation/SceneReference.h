#pragma once

#include <string>

/// Names a scene, and tells whether the build has it.
struct SceneReference {
    bool isInBuild() const { return buildIndex >= 0; }

    std::string name;
    std::string path;
    int buildIndex = -1;
};
