#pragma once

/// Hands in the local stand-ins for the social, advert, analytics and attribution kits, and starts the object that
/// keeps adverts loaded. A port that has real kits replaces this.
void installLocalKits();
