// The result popup: its three layouts, the time pictures, the stars and the
// new-record mark with the best time it is measured against (the level's own in
// Arcade, the Daily one in Daily), the rating prompt it gives way to, its
// buttons, and its scale for the orientation.
#include "shell/popup_controller.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <span>

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "platform/scene/sprite_catalogue.h"
#include "play/play_game_controller.h"
#include "play/play_texts.h"
#include "records/best_times.h"
#include "records/map_data.h"
#include "records/player_progress.h"
#include "records/user_data.h"
#include "shell/audio_controller.h"
#include "shell/pop_up_rate_controller.h"
#include "shell/scene_manager.h"

namespace tp {
namespace {

constexpr const char* kController = "PopupController";
constexpr int kLargestTime = 5999;  // 99:59
constexpr int kTimeDigits = 4;
constexpr int kDigitCount = 10;
constexpr int kRowPictures = kTimeDigits + 1;  // the digits and the "filled" picture
constexpr float kPortraitScale = 1.3f;
constexpr float kWideLandscapeScale = 1.0f;
constexpr const char* kDailyCaption = "Daily Challenge  ";

// "digit/<set>/0" .. "digit/<set>/9".
std::vector<std::string> DigitSet(int set) {
    std::vector<std::string> sprites;
    sprites.reserve(kDigitCount);
    for (int d = 0; d < kDigitCount; ++d)
        sprites.push_back("digit/" + std::to_string(set) + "/" + std::to_string(d));
    return sprites;
}

void SetPictureVisible(Element& image, bool visible) {
    image.image->color =
        visible ? Color{1, 1, 1, 1}
                : Color{image.image->color.r, image.image->color.g, image.image->color.b, 0};
}

bool PictureVisible(const Element& image) {
    return image.ActiveInHierarchy() && image.image->color.a > 0;
}

// Draws `seconds` into four digit pictures, and shows them.
void DrawTime(std::span<Element* const> images, int seconds,
              const std::vector<std::string>& digits) {
    const std::array<int, 4> shown = PopupTimeDigits(seconds);
    for (std::size_t k = 0; k < images.size() && k < shown.size(); ++k) {
        images[k]->image->sprite = digits[static_cast<std::size_t>(shown[k])];
        images[k]->active = true;
    }
}

// The digit a shown picture draws, or -1.
int DigitShown(const Element& image, const std::vector<std::string>& digits) {
    if (!PictureVisible(image)) return -1;
    const auto found = std::find(digits.begin(), digits.end(), image.image->sprite);
    return found == digits.end() ? -1 : static_cast<int>(found - digits.begin());
}

// "mm:ss" as four digit pictures draw it; "" when any of them shows no digit.
std::string TimeShown(std::span<Element* const> images, const std::vector<std::string>& digits) {
    std::string text;
    for (std::size_t k = 0; k < images.size(); ++k) {
        const int digit = DigitShown(*images[k], digits);
        if (digit < 0) return "";
        text += static_cast<char>('0' + digit);
        if (k == 1) text += ':';
    }
    return text;
}

// The best times as this win leaves them. The popup opens before the win is
// entered into the records, and the player should find the new time in the
// list: it goes in as the records put it, before the first listed time it beats.
std::vector<int> BestTimesWithWin(std::vector<int> times, int time) {
    if (time < 0 || times.empty()) return times;
    const auto beaten =
        std::find_if(times.begin(), times.end(), [time](int t) { return time < t; });
    if (beaten == times.end()) return times;
    times.insert(beaten, time);
    times.pop_back();
    return times;
}

// Every numberLevelShowPopUp-th Arcade level (by the 1-based number of the level
// won) invites the player to rate the game; 0 never does. The number is the
// popup's own, so that a win shown after its reward picture, when the records
// already name the next level, is counted as the level won.
bool RatingPromptDue(const ShellConfig& config, long long level) {
    const long long every = config.numberLevelShowPopUp;
    return level >= 1 && every != 0 && level % every == 0;
}

void StopWinSoundAndClick(AudioController& audio) {
    audio.PlayWinGame(false);
    audio.PlayButton(true);
}

// The 1-based number of the level won. After a reward display the records
// already name the next level, whose 0-based index is that number.
long long ArcadeLevelNumber(const PlayerProgress& progress, bool isNormal) {
    const long long current = progress.Level();
    return isNormal ? current + 1 : current;
}

int CurrentMode(const PlayerProgress& progress) {
    return progress.Mode();
}

}  // namespace

std::array<int, 4> PopupTimeDigits(int seconds) {
    const int t = std::clamp(seconds, 0, kLargestTime);
    return {t / 600, (t / 60) % 10, (t % 60) / 10, t % 10};
}

std::string FormatPopupTime(int seconds) {
    const std::array<int, 4> d = PopupTimeDigits(seconds);
    char text[8];
    std::snprintf(text, sizeof text, "%d%d:%d%d", d[0], d[1], d[2], d[3]);
    return text;
}

PopupController::PopupController(Platform& platform, Element& screen,
                                 const ShellConfig& shellConfig, SceneManager& manager,
                                 PlayGameController& play, PlayerProgress& progress,
                                 AudioController& audio)
    : alpha(&screen),
      m_platform(platform),
      m_shellConfig(shellConfig),
      m_manager(manager),
      m_play(play),
      m_progress(progress),
      m_audio(audio) {}

PopupController::~PopupController() {
    m_platform.sizeChanges.Unsubscribe(this);
}

Result<std::unique_ptr<PopupController>> PopupController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, const ShellConfig& shellConfig,
    SceneManager& manager, PlayGameController& play, PlayerProgress& progress,
    AudioController& audio) {
    std::unique_ptr<PopupController> popup(
        new PopupController(platform, screen, shellConfig, manager, play, progress, audio));
    TP_TRY(popup->FindElements(screen));
    TP_TRY(popup->ReadDigitSprites(config));
    // Size handlers run in the order they subscribed: the application
    // controller, created first, has classified the new shape (the wide-screen
    // flag the layout rule reads) by the time this one runs.
    PopupController* self = popup.get();
    platform.sizeChanges.Subscribe(self, [self](ScreenSize) { self->CheckRotate(); });
    return popup;
}

// Lists of pictures are named after their field and their place: "TimeScore_0"
// .. "TimeScore_3", "BestScore1_0" .. "BestScore1_4", "LevelText_0", ...
Result<void> PopupController::FindElements(Element& screen) {
    Lookup find(screen);
    const auto pictures = [&find](const std::string& field, int count) {
        std::vector<Element*> found;
        found.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k)
            found.push_back(find.Get(field + "_" + std::to_string(k), Needs::Image));
        return found;
    };
    panel = find.Get("Panel");
    starsElement = find.Get("Stars");
    const std::vector<Element*> stars = pictures("Star", static_cast<int>(starList.size()));
    std::copy(stars.begin(), stars.end(), starList.begin());
    topScore = find.Get("TopScore");
    arcade = find.Get("Arcade");
    retry = find.Get("Retry", Needs::Button);
    longestRun = find.Get("Panel/LongestRun", Needs::Text);
    nextElement = find.Get("Next", Needs::Button);
    menu = find.Get("Menu", Needs::Button);
    timeScore = pictures("TimeScore", kTimeDigits);
    bestScore = pictures("BestScore", kTimeDigits);
    bestRow = find.Optional("BestRow");
    recordElement = find.Get("Record", Needs::Image);
    record2 = find.Optional("Record2", Needs::Image);
    levelElement = find.Get("Level");
    timeScore2 = pictures("TimeScore2", kTimeDigits);
    for (std::size_t row = 0; row < bestScoreRows.size(); ++row)
        bestScoreRows[row] = pictures("BestScore" + std::to_string(row + 1), kRowPictures);
    dailyText = find.Get("DailyText", Needs::Text);
    if (Element* first = find.Get("LevelText_0", Needs::Image)) {
        levelText.push_back(first);
        while (Element* next =
                   find.Optional("LevelText_" + std::to_string(levelText.size()), Needs::Image))
            levelText.push_back(next);
    }
    if (!find.Ok()) return find.Failure();
    return {};
}

// Each list holds the sprites of the digits 0 to 9 in order, so that a digit
// always has its picture.
Result<void> PopupController::ReadDigitSprites(const SceneConfig& config) {
    struct List {
        std::vector<std::string>* sprites;
        const char* field;
        int defaultSet;
    };
    for (const List list :
         {List{&number, "Number", 0}, List{&number1, "Number1", 1}, List{&number2, "Number2", 0}}) {
        *list.sprites = config.GetStrings(kController, list.field, DigitSet(list.defaultSet));
        const std::string field = std::string("\"") + kController + "." + list.field + "\"";
        if (list.sprites->size() != kDigitCount)
            return Error{field + " must list ten digit sprites, 0 to 9"};
        if (!m_platform.sprites) continue;
        for (const std::string& sprite : *list.sprites)
            if (!m_platform.sprites->Find(sprite))
                return Error{field + " names the unknown sprite '" + sprite + "'"};
    }
    return {};
}

void PopupController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (PopupController::*op)()) {
        handlers.Register(std::string(kController) + "." + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnButtonRetryClick", &PopupController::OnButtonRetryClick);
    add("OnButtonNextClick", &PopupController::OnButtonNextClick);
    add("OnMenuClick", &PopupController::OnMenuClick);
    add("onButtonContinueClick", &PopupController::onButtonContinueClick);
    add("OnTryAgainClick", &PopupController::OnTryAgainClick);
}

bool PopupController::IsShown() const {
    return IsScreenVisible(*alpha);
}

// ---- showing and hiding -------------------------------------------------------

void PopupController::ShowPopup(int time, bool isNormal, const std::string& daily) {
    const int mode = CurrentMode(m_progress);
    if (mode == SceneManager::Arcade) {
        lastTime = time;
        lastWasNormal = isNormal;
        lastLevel = ArcadeLevelNumber(m_progress, isNormal);
        EnterArcadeTime(time);
        ShowArcadeResult();
        return;
    }
    ShowScreen(*alpha);
    panel->active = true;
    ShowLongestRun();
    switch (mode) {
        case SceneManager::Daily:
            showPopupDaily(time, 0, daily);
            break;
        default: {
            const std::vector<int> top = m_progress.Records().GetTopScore();
            ShowPopUpModeClassis(time, BestTimesWithWin(top, time));
        }
    }
    ApplyLayoutRule(true);
}

// A won level as its win recorded it: the best time is entered already.
void PopupController::ShowLevelResult(const LevelResult& result) {
    lastTime = result.seconds;
    lastWasNormal = true;
    lastLevel = result.levelNumber;
    record = result.newBestTime;
    best = result.bestTime;
    ShowArcadeResult();
}

void PopupController::ShowArcadeResult() {
    if (RatingPromptDue(m_shellConfig, lastLevel)) {
        m_manager.Screens().rate().ShowPopUpRate();
        return;  // ReShowDialog follows when the prompt closes
    }
    ShowScreen(*alpha);
    panel->active = true;
    ShowLongestRun();
    FillArcade(lastTime, lastLevel);
    ApplyLayoutRule(true);
}

// Brings the popup back after the rating prompt; only the Arcade layout is
// filled again, from the win it was opened for. The level number is the one
// taken then: the win has moved the records on to the next level since.
void PopupController::ReShowDialog() {
    ShowScreen(*alpha);
    panel->active = true;
    if (CurrentMode(m_progress) == SceneManager::Arcade) FillArcade(lastTime, lastLevel);
    ApplyLayoutRule(true);
}

// A hidden popup stays in place in the tree, transparent and far off screen.
void PopupController::HidePopup() {
    HideScreen(*alpha);
    panel->active = true;
    starsElement->active = false;
    starsElement->rotation = 0;
    starsElement->rotationY = 0;
    topScore->active = false;
    for (Element* star : starList) star->active = false;
}

// ---- the layouts --------------------------------------------------------------

// The win is measured against the level's own best time, once, when it is
// shown first: a popup shown again after the rating prompt keeps its mark.
// "BEST_SCORE" is still kept as before for whatever reads it.
void PopupController::EnterArcadeTime(int time) {
    const int level = static_cast<int>(std::clamp<long long>(lastLevel, 0, INT_MAX));
    const BestTimeEntry entry = EnterLevelBestTime(m_platform.prefs, level, time);
    record = entry.record;
    best = entry.best;
    m_progress.Records().EnterBestScore(time);
}

void PopupController::FillArcade(int time, long long level) {
    m_layout = Layout::Arcade;
    arcade->active = true;
    levelElement->active = true;
    menu->active = false;
    topScore->active = false;
    ClearLevelNumber();
    dailyText->active = false;
    SetBestScoreShown(true);

    starsElement->active = true;
    retry->active = true;
    nextElement->active = true;
    ShowStars(time);
    DrawLevelNumber(level);

    SetPictureVisible(*recordElement, record);
    DrawTime(timeScore, time, number);
    DrawTime(bestScore, best, number);
}

void PopupController::ShowPopUpModeClassis(int time, const std::vector<int>& topscore) {
    m_layout = Layout::Classis;
    dailyText->active = false;
    levelElement->active = false;
    retry->active = false;
    arcade->active = false;
    topScore->active = true;
    // Both ways on are offered: the Arcade and Daily layouts each hide one of
    // them, and a Classic win after those must still lead to a next deal.
    nextElement->active = true;
    menu->active = true;

    for (std::size_t row = 0; row < bestScoreRows.size(); ++row) {
        const std::vector<Element*>& pictures = bestScoreRows[row];
        const std::span<Element* const> digits(pictures.data(), kTimeDigits);
        const bool filled = row < topscore.size() && topscore[row] != kEmptyBestTime;
        if (filled) {
            DrawTime(digits, topscore[row], number1);
        } else {
            // An empty place shows nothing, even if an earlier popup filled it.
            for (Element* digit : digits) digit->active = false;
        }
        SetPictureVisible(*pictures[kTimeDigits], filled);
    }
    DrawTime(timeScore2, time, number2);
}

void PopupController::showPopupDaily(int time, int, const std::string& daily) {
    m_layout = Layout::Daily;
    dailyText->active = true;
    dailyText->text->text = kDailyCaption + daily;
    levelElement->active = false;
    nextElement->active = false;
    topScore->active = false;
    retry->active = true;
    arcade->active = true;
    menu->active = true;
    SetBestScoreShown(false);
    ClearLevelNumber();

    starsElement->active = true;
    ShowStars(time);
    SetPictureVisible(*recordElement, EnterDailyBestTime(m_platform.prefs, time).record);
    m_progress.Records().EnterBestScore(time);
    DrawTime(timeScore, time, number);
    m_manager.Screens().daily().saveDaily(time, StarsForTime(time, kTimeRate));
}

// Star 1 always; 2 and 3 under two rates; only 2 under three: the bands an
// Arcade win earns its stars by.
void PopupController::ShowStars(int time) {
    const int stars = StarsForTime(time, kTimeRate);
    for (std::size_t k = 0; k < starList.size(); ++k)
        starList[k]->active = static_cast<int>(k) < stars;
}

// One digit picture per digit, each at its sprite's natural size. A number with
// more digits than pictures is left out rather than cut short.
void PopupController::DrawLevelNumber(long long level) {
    if (level < 0) return;
    const std::string digits = std::to_string(level);
    if (digits.size() > levelText.size()) return;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        Element& picture = *levelText[k];
        picture.image->sprite = number[static_cast<std::size_t>(digits[k] - '0')];
        picture.active = true;
        const SpriteInfo* info =
            m_platform.sprites ? m_platform.sprites->Find(picture.image->sprite) : nullptr;
        if (info) picture.SetSize(info->NaturalSize());
    }
}

// A picture without a sprite would draw a plain rectangle: the cleared ones hide.
void PopupController::ClearLevelNumber() {
    for (Element* picture : levelText) {
        picture->image->sprite.clear();
        picture->active = false;
    }
}

void PopupController::SetBestScoreShown(bool shown) {
    for (Element* picture : bestScore) picture->active = shown;
    if (bestRow) bestRow->active = shown;
}

// ---- what the player sees -------------------------------------------------------

PopupView PopupController::Drawn() const {
    PopupView view;
    switch (ShownLayout()) {
        case Layout::None:
            return view;
        case Layout::Arcade:
            view.layout = "arcade";
            break;
        case Layout::Classis:
            view.layout = "classis";
            break;
        case Layout::Daily:
            view.layout = "daily";
            break;
    }
    for (const Element* star : starList)
        if (star->ActiveInHierarchy()) ++view.stars;
    if (m_layout == Layout::Classis) {
        view.time = TimeShown(timeScore2, number2);
        for (std::size_t row = 0; row < bestScoreRows.size(); ++row) {
            const std::vector<Element*>& pictures = bestScoreRows[row];
            if (PictureVisible(*pictures[kTimeDigits]))
                view.bestTimes[row] = TimeShown({pictures.data(), kTimeDigits}, number1);
        }
        return view;
    }
    view.time = TimeShown(timeScore, number);
    view.best = TimeShown(bestScore, number);
    view.record = PictureVisible(*recordElement);
    for (const Element* picture : levelText) {
        const int digit = DigitShown(*picture, number);
        if (digit < 0 || view.level > 100'000'000) break;
        view.level = view.level * 10 + digit;
    }
    return view;
}

// ---- the layout rule --------------------------------------------------------------

void PopupController::CheckLoseUI() {
    ApplyLayoutRule(false);
}
void PopupController::CheckRotate() {
    ApplyLayoutRule(true);
}

// Portrait enlarges both popups; a wide landscape screen brings them back to
// their own size; other landscape screens keep what they have.
void PopupController::ApplyLayoutRule(bool onlyWhenShown) {
    if (onlyWhenShown && !IsShown()) return;
    const ScreenSize size = m_platform.screen.Size();
    float scale = 0;
    if (size.width <= size.height)
        scale = kPortraitScale;
    else if (m_manager.Shape().isS82)
        scale = kWideLandscapeScale;
    else
        return;
    alpha->scale = {scale, scale};
    if (Element* lose = popUpLosePanel ? popUpLosePanel : popUpLose) lose->scale = {scale, scale};
}

// ---- the buttons ------------------------------------------------------------------

// Retry only closes the popup: the screen definition binds the new deal after
// it. An Arcade win has already moved the progress on to the next level, so
// Retry steps back to the level just won (the progress knows whether it did).
void PopupController::OnButtonRetryClick() {
    StopWinSoundAndClick(m_audio);
    HidePopup();
    m_progress.Retry();
}

void PopupController::OnButtonNextClick() {
    StopWinSoundAndClick(m_audio);
    PlayGameController& play = m_play;
    if (CurrentMode(m_progress) != SceneManager::Arcade) {
        HidePopup();
        play.NewGame();
    } else if (play.IsWin()) {
        play.RunWin();
    } else {
        play.NewGame();
    }
}

void PopupController::OnMenuClick() {
    PlayGameController& play = m_play;
    switch (CurrentMode(m_progress)) {
        case SceneManager::Arcade:
            play.RunWin();
            break;
        case SceneManager::Daily:
            play.OnButtonBackClick();
            m_manager.Screens().daily().ShowDaily(true);
            break;
        default:
            play.OnButtonBackClick();
    }
}

// The same cards again from the start, as a new deal.
void PopupController::OnTryAgainClick() {
    if (popUpLose) HideScreen(*popUpLose);
    m_platform.loop.timeScale = 1;
    m_play.TryAgain();
}

void PopupController::ShowLongestRun() {
    longestRun->text->text = LongestRunLabel(tp::LongestRun(m_play.Deal()));
}

void PopupController::onButtonContinueClick() {
    if (popUpLose) HideScreen(*popUpLose);
    m_platform.loop.timeScale = 1;
    m_play.NewGame();
}

}  // namespace tp
