#pragma once

/// Remembers, across runs, which comics the player has been shown.
namespace ComicsShown {

bool intro(int episodeId);
bool final(int episodeId);
void markIntro(int episodeId);
void markFinal(int episodeId);

} // namespace ComicsShown
