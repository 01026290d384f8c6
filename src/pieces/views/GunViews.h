#pragma once

class TommyGunBullet;
class TommyGunController;

/// Three guns in a row along y, which point along x.
TommyGunController& makeTommyGuns();
TommyGunBullet& makeTommyGunBullet();
