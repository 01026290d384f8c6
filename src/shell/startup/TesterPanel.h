#pragma once

#include "platform/scene/SceneObject.h"

class Text;
class Toggle;

/// The testers' corner of the start screen, which every fifteenth tap on the logo shows or hides.
class TesterPanel final : public Component {
public:
    void LogoClick();
    /// Writes the user id and the build into the label.
    void ShowBuild();

    void TestServerToggleValueChanged(bool on);
    void SetTestServer();
    void SetProductionServer();
    void RetryHandler();
    void CleanCache();
    void CleanLocalDatas();
    void CleanSettings();
    /// Forgets the player altogether, and quits before anything is saved again.
    void ClearDataAction();

    /// Holds the label, the buttons and the toggle.
    Ref<SceneObject> panel;
    Ref<Text> UID;
    Ref<Toggle> testServerToggle;

private:
    int logoClickTimer = 0;
};
