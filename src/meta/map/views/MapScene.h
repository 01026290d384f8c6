#pragma once

/// Creates the objects of the scene "Map".
void buildMapScene();
