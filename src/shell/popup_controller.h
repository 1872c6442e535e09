// The result popup shown over the play screen when a deal is won, with its
// Retry, Next and Menu buttons, and the "continue" button of the lose popup.
// The popup scales itself to the screen's orientation.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class PopupController {
public:
    static PopupController* instance;

    // Needs "Panel" under `screen`; "Retry", "Next", "Menu", "TimeText" and
    // "BestText", "Caption" are used when present.
    static Result<std::unique_ptr<PopupController>> Create(Platform& platform, Element& screen,
                                                           const SceneConfig& config);
    ~PopupController();
    PopupController(const PopupController&) = delete;
    PopupController& operator=(const PopupController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // Shows the popup for the mode in force, or, on every NumberLevelShowPopUp-th
    // Arcade level, the rating prompt first (ReShowDialog follows when it closes).
    // `isNormal` is false after a reward display, when CurrentLevel already
    // names the next level.
    void ShowPopup(int time, bool isNormal, const std::string& daily);
    void ReShowDialog();
    void HidePopup();
    // Scales the popups for the orientation even when the popup is not shown.
    void CheckLoseUI();
    void CheckRotate();

    void OnButtonRetryClick();
    void OnButtonNextClick();
    void OnMenuClick();
    void onButtonContinueClick();

    bool IsShown() const;

    Element* Alpha = nullptr;      // the popup (its opacity group)
    Element* Panel = nullptr;
    Element* Retry = nullptr;
    Element* Next = nullptr;
    Element* Menu = nullptr;
    Element* TimeText = nullptr;   // the deal's time, mm:ss
    Element* BestText = nullptr;   // the best time, mm:ss
    Element* Caption = nullptr;    // what was won
    Element* PopUpLose = nullptr;  // the lose popup of the play screen
    int _time = 0;
    bool _isNormal = true;

    // What the popup shows, for the driver and the full layouts to come.
    int Stars = 0;
    bool IsRecord = false;
    int BestTime = 0;

private:
    PopupController(Platform& platform, Element& screen);
    void Fill(int time, bool isNormal, const std::string& daily);
    void ApplyLayoutRule(bool onlyWhenShown);

    Platform& m_platform;
};

// A time of whole seconds as the popup draws it, mm:ss; 6000 s and more show
// as 99:59, the most the four digits hold.
std::string FormatPopupTime(int seconds);

}  // namespace tp
