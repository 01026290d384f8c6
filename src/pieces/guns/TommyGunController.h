#pragma once

#include "pieces/guns/TargetToken.h"
#include "platform/scene/SceneObject.h"

#include <deque>

class PlayField;
class TommyGun;

struct TommyGunSettings {
    /// In the order of the shots.
    std::vector<TargetToken> targetsToRemove;
    PlayField* playField = nullptr;
};

enum class TommyGunPosition { TOP, LEFT };

/// The row of guns at the screen's edge. Whichever gun is free takes the next target; when all have hidden, the row
/// destroys itself.
class TommyGunController final : public Component {
public:
    void Init(const TommyGunSettings& settings);

    TommyGunPosition location = TommyGunPosition::TOP;

    // Set by the template.
    std::vector<TommyGun*> guns;
    /// Holds the guns, clear of the HUD.
    SceneObject* carriage = nullptr;

private:
    void place();
    Routine StartRotation();
    void RotateGun(TommyGun& gun);
    void GunRotateComplete(TommyGun* gun);
    void GunHiddenComplete();
    void Kill();

    std::deque<TargetToken> targetTokens;
    int activeGuns = 0;
};
