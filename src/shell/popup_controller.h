// The result popup shown over the play screen when a deal is won, in one of
// three layouts (Arcade: level, stars, time, best time and a new-record mark;
// Classis: the time and the three best times; Daily: a caption, stars, the time
// and the mark), with its Retry, Next and Menu buttons, and the "continue"
// button of the lose popup. Times are drawn as four digit pictures, mm:ss.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"
#include "play/level_win.h"
#include "shell/shell_config.h"

namespace tp {

// The four digits a time of whole seconds is drawn with: tens of minutes,
// minutes, tens of seconds, seconds. Four digits hold 0 to 5999 s; a negative
// time draws 00:00 and 6000 s or more draw 99:59.
std::array<int, 4> PopupTimeDigits(int seconds);
// The same time as text, "mm:ss".
std::string FormatPopupTime(int seconds);

// The popup as the player sees it, read back from its pictures.
struct PopupView {
    std::string layout;  // "arcade", "classis", "daily"; "" while hidden
    int stars = 0;
    std::string time;  // "mm:ss"
    std::string best;  // the Arcade best time; "" in the other layouts
    bool record = false;
    int level = 0;                         // the Arcade level number; 0 otherwise
    std::array<std::string, 3> bestTimes;  // the Classis rows; "" for an empty place
};

class PlayGameController;
class SceneManager;
class PlayerProgress;
class AudioController;

class PopupController {
public:
    enum class Layout { None, Arcade, Classis, Daily };

    // Finds the popup's elements under `screen` (an Error names the first that
    // is missing) and reads the digit sprite lists "Number", "Number1" and
    // "Number2" of the "PopupController" configuration (ten sprites each).
    // Its buttons deal again, or the next deal, on `play`, which is made
    // before it; the rating period is `shellConfig`'s. `shellConfig`,
    // `manager`, `play`, `progress` and `audio` outlive the controller.
    static Result<std::unique_ptr<PopupController>> Create(
        Platform& platform, Element& screen, const SceneConfig& config,
        const ShellConfig& shellConfig, SceneManager& manager, PlayGameController& play,
        PlayerProgress& progress, AudioController& audio);
    ~PopupController();
    PopupController(const PopupController&) = delete;
    PopupController& operator=(const PopupController&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // Shows the popup for the mode in force, or, on every NumberLevelShowPopUp-th
    // Arcade level, the rating prompt instead (ReShowDialog follows when it
    // closes). `isNormal` is false after a reward display, when the level in
    // force is already the next one.
    void ShowPopup(int time, bool isNormal, const std::string& daily);
    // The popup of a won Arcade level.
    void ShowLevelResult(const LevelResult& result);
    void ReShowDialog();
    void HidePopup();
    // Scales the popups for the orientation even when the result popup is hidden
    // (the lose popup is being shown).
    void CheckLoseUI();
    void CheckRotate();

    // `topscore` is the best times to list; 10000 marks an empty place.
    void ShowPopUpModeClassis(int time, const std::vector<int>& topscore);
    void showPopupDaily(int time, int dailyscore, const std::string& daily);

    void OnButtonRetryClick();
    void OnButtonNextClick();
    void OnMenuClick();
    void onButtonContinueClick();
    // The lose popup's Try again: the lost deal's cards dealt again.
    void OnTryAgainClick();

    bool IsShown() const;
    Layout ShownLayout() const { return IsShown() ? m_layout : Layout::None; }
    PopupView Drawn() const;

    // ---- elements of the screen ---------------------------------------------
    Element* alpha = nullptr;  // the popup (its opacity group)
    Element* starsElement = nullptr;
    Element* panel = nullptr;
    std::array<Element*, 3> starList{};
    Element* topScore = nullptr;  // the Classis best times
    Element* arcade = nullptr;    // what the Arcade and Daily layouts share
    Element* retry = nullptr;
    Element* nextElement = nullptr;
    Element* menu = nullptr;
    std::vector<std::string> number;   // digit sprites of the Arcade and Daily figures
    std::vector<std::string> number1;  // of the Classis best-times rows
    std::vector<std::string> number2;  // of the Classis deal time
    std::vector<Element*> timeScore;   // 4 digits
    std::vector<Element*> bestScore;   // 4 digits
    Element* bestRow = nullptr;        // the best time's row, label included (optional)
    Element* recordElement = nullptr;
    Element* record2 = nullptr;       // optional and unused
    std::vector<Element*> levelText;  // one image per digit of the level number
    Element* levelElement = nullptr;
    std::vector<Element*> timeScore2;  // 4 digits
    // Each row: 4 digits, then the picture shown once the row holds a time.
    std::array<std::vector<Element*>, 3> bestScoreRows;
    Element* dailyText = nullptr;
    Element* longestRun = nullptr;  // "Longest run: 5", the deal's
    Element* popUpLose = nullptr;   // the lose popup of the play screen
    // Its panel, which the orientation scales (the dimmer covers the screen at
    // any scale): scaling the whole popup would move the panel, placed clear of
    // the cards, along with it. Without one the whole popup is scaled.
    Element* popUpLosePanel = nullptr;
    int lastTime = 0;
    bool lastWasNormal = true;
    long long lastLevel = 0;  // the level number of the last Arcade popup
    bool record = false;      // whether its win was the level's new best time
    int best = 0;             // the level's best time as that win left it

private:
    // The Arcade layout of the win in lastTime and lastLevel, or the rating prompt first.
    void ShowArcadeResult();
    PopupController(Platform& platform, Element& screen, const ShellConfig& shellConfig,
                    SceneManager& manager, PlayGameController& play, PlayerProgress& progress,
                    AudioController& audio);
    Result<void> FindElements(Element& screen);
    void ShowLongestRun();
    Result<void> ReadDigitSprites(const SceneConfig& config);
    void FillArcade(int time, long long level);
    void ShowStars(int time);
    void EnterArcadeTime(int time);  // of the level lastLevel
    void DrawLevelNumber(long long level);
    void ClearLevelNumber();
    void SetBestScoreShown(bool shown);
    void ApplyLayoutRule(bool onlyWhenShown);

    Platform& m_platform;
    const ShellConfig& m_shellConfig;
    SceneManager& m_manager;
    PlayGameController& m_play;
    PlayerProgress& m_progress;
    AudioController& m_audio;
    Layout m_layout = Layout::None;
};

}  // namespace tp
