#pragma once

#include "platform/scene/SceneObject.h"

class PlayField;

/// Where the HUD's panels stand: out of sight at first, then above and below the board (beside it on a tablet).
class HudFrame final : public Component {
public:
    /// Fits the tray to its buttons. Without any there is no tray, and the board takes some of its room.
    void setBoosterCount(int count);
    void slideIn(const PlayField& board);

    void awake() override;

    /// Holds the two below, and shrinks when the board is tall.
    Ref<SceneObject> topGroup;
    Ref<SceneObject> topPanelBack;
    Ref<SceneObject> movesContainer;
    Ref<SceneObject> scorePanel;
    Ref<SceneObject> goalPanel;
    Ref<SceneObject> bottomPanelBack;
    Ref<SceneObject> boosterRow;
    Ref<SceneObject> settingsFrame;

private:
    void arrangeForTablet();
    void placeTray();
    void fitAbove(const PlayField& board);
    /// After the cameras have been fitted to a screen of another shape.
    void refit();

    Ref<PlayField> board_;
};
