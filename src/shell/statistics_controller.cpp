// The statistics screen's figures, its two layouts and the reset.
#include "shell/statistics_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"

namespace tp {
namespace {

// Fills the statistics screen from the preferences store and arranges its three panels. Create
// checks that the scene holds the elements needed and subscribes to size changes; the screen then
// stays hidden until ShowStatistics draws the figures and lays the panels out. StatisticsRows ties
// it together: its row names are also the names of scene elements, so Create, Refresh and
// ShownValue find the texts through them. No figures are cached here, so a reset has to be
// followed by a Refresh to be seen.
constexpr const char* kController = "StatisticsController";
// kModes, kPanelNames and each layout's panelPositions are matched by index, so a change of order
// in one must be made in the others.
constexpr std::array<GameMode, 3> kModes{Arcade, Classis, Daily};
constexpr std::array<const char*, 3> kPanelNames{"Arcade", "Classis", "Daily"};

// One layout of the panels, for portrait or landscape.
struct StatisticsLayout {
    const char* panelSprite;
    Vec2 panelSize;
    std::array<Vec2, 3> panelPositions;
    Vec2 cell;
    Vec2 spacing;
    int columns;
    Vec2 reset;
};

// Both leave the bottom 120 units to the advertising banner; in landscape the
// rows are a little lower, so that Classic's ten fit its panel.
constexpr StatisticsLayout kPortrait{"ui/panel/stats_wide",
                                     {720, 280},
                                     {{{0, 360}, {0, 68}, {0, -224}}},
                                     {320, 40},
                                     {40, 0},
                                     2,
                                     {0, -430}};
// One column of ten rows, 36 high without spacing, takes 360 of the panel's 440. Panels 390 wide
// and 420 apart leave gaps of 30.
constexpr StatisticsLayout kLandscape{"ui/panel/stats_tall",
                                      {390, 440},
                                      {{{-420, 42}, {0, 42}, {420, 42}}},
                                      {350, 36},
                                      {0, 0},
                                      1,
                                      {0, -230}};

// Pads only below ten, so longer numbers keep all their digits: 5 gives "05", 100 gives "100". The
// value must not be negative.
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string StatisticsTime(int seconds) {
    if (seconds <= 0) return "--:--";
    // Minutes are not carried into hours: 6005 s gives "100:05".
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::vector<StatisticsRow> StatisticsRows(const ModeStatistics& stats, GameMode mode) {
    std::vector<StatisticsRow> rows{
        {"Played", std::to_string(stats.played)},
        {"Won", std::to_string(stats.won)},
        {"WinRate", std::to_string(WinPercent(stats)) + "%"},
        {"Streak", std::to_string(stats.streak)},
        {"BestStreak", std::to_string(stats.bestStreak)},
        {"BestTime", StatisticsTime(stats.bestSeconds)},
        {"AverageTime", StatisticsTime(AverageSeconds(stats))},
        {"LongestRun", std::to_string(stats.longestRun)},
    };
    // Only Classis has these two rows, so its panel shows ten figures and the others eight.
    if (mode == Classis) {
        rows.push_back({"WonWinnableOnly", std::to_string(stats.wonWinnableOnly)});
        rows.push_back({"WonAnyDeal", std::to_string(stats.wonAnyDeal)});
    }
    return rows;
}

Result<std::unique_ptr<StatisticsController>> StatisticsController::Create(Platform& platform,
                                                                           Element& screen,
                                                                           const SceneConfig&,
                                                                           AudioController& audio) {
    std::unique_ptr<StatisticsController> made(new StatisticsController(platform, screen, audio));
    StatisticsController& s = *made;
    // The lookup gathers failures instead of returning at once, so Ok() must be checked before a
    // found element is dereferenced, as the grid check below does.
    Lookup find(screen);
    if (!screen.group) return Error{"the statistics screen needs an opacity group"};
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const std::string panel = std::string("Panels/") + kPanelNames[i];
        s.m_panels[i] = {kModes[i], find.Get(panel, Needs::Image), find.Get(panel + "/Rows")};
        if (!find.Ok()) return find.Failure();
        if (!s.m_panels[i].rows->grid) return Error{"'" + panel + "/Rows' needs a grid"};
        // Default statistics serve here only to list the row names; the values are ignored. A row
        // added to StatisticsRows thus becomes required in the scene too.
        for (const StatisticsRow& row : StatisticsRows({}, kModes[i]))
            find.Get(panel + "/Rows/" + row.name + "/Value", Needs::Text);
    }
    s.m_reset = find.Get("Reset", Needs::Button);
    s.m_confirm = find.Get("Confirm", Needs::Group);
    // These two buttons are looked up only to make sure they exist, so the results are not kept.
    find.Get("Confirm/Dialog/Buttons/Cancel", Needs::Button);
    find.Get("Confirm/Dialog/Buttons/ConfirmReset", Needs::Button);
    if (!find.Ok()) return find.Failure();

    // The callback holds the heap object's address, which stays the same when the unique_ptr is
    // moved out to the caller.
    StatisticsController* self = made.get();
    platform.sizeChanges.Subscribe(self, [self](ScreenSize) { self->OnScreenSizeChanged(); });
    HideScreen(screen);
    SetGroupVisible(*s.m_confirm, false);
    return made;
}

StatisticsController::~StatisticsController() {
    // The subscribed callback uses a raw pointer to this object, so it has to go before the object
    // does.
    m_platform.sizeChanges.Unsubscribe(this);
}

void StatisticsController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (StatisticsController::*op)()) {
        // Builds names such as "StatisticsController.OnBackClick". The handler copies the member
        // pointer but also captures this, so it must not be called after the controller is gone.
        handlers.Register(std::string(kController) + "." + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnBackClick", &StatisticsController::OnBackClick);
    add("OnResetClick", &StatisticsController::OnResetClick);
    add("OnConfirmResetClick", &StatisticsController::OnConfirmResetClick);
    add("OnCancelResetClick", &StatisticsController::OnCancelResetClick);
}

// ---- showing and hiding ----------------------------------------------------------

void StatisticsController::ShowStatistics() {
    ShowScreen(m_screen);
    SetGroupVisible(*m_confirm, false);
    Refresh();
    ApplyLayout();
}

void StatisticsController::HideStatistics() {
    // The confirmation is closed along with the screen, so that it is not left open beneath a
    // hidden one.
    SetGroupVisible(*m_confirm, false);
    HideScreen(m_screen);
}

bool StatisticsController::IsStatisticsShown() const {
    return IsScreenVisible(m_screen);
}

bool StatisticsController::IsConfirmShown() const {
    // Both must be visible: the confirmation's own group says nothing about whether the screen
    // around it is shown.
    return IsStatisticsShown() && IsScreenVisible(*m_confirm);
}

void StatisticsController::OnBackKey() {
    if (IsConfirmShown()) {
        OnCancelResetClick();
    } else {
        OnBackClick();
    }
}

// ---- the buttons ------------------------------------------------------------------

void StatisticsController::OnBackClick() {
    m_audio.PlayButton(true);
    HideStatistics();
}

void StatisticsController::OnResetClick() {
    m_audio.PlayButton(true);
    SetGroupVisible(*m_confirm, true);
}

void StatisticsController::OnConfirmResetClick() {
    m_audio.PlayButton(true);
    // The store is cleared before Refresh reads it again; the other way round, the old figures
    // would stay on the panels.
    ResetStatistics(m_platform.prefs);
    SetGroupVisible(*m_confirm, false);
    Refresh();
}

void StatisticsController::OnCancelResetClick() {
    m_audio.PlayButton(true);
    SetGroupVisible(*m_confirm, false);
}

// ---- the figures and the layout -----------------------------------------------------

Element* StatisticsController::ValueOf(const ModePanel& panel, const std::string& row) const {
    // Null when the row is absent or its Value has no text; callers must allow for that.
    Element* element = panel.rows->Find(row + "/Value");
    return element && element->text ? element : nullptr;
}

// Returns the text last drawn, not the stored figure, and an empty string when the mode or row is
// not found.
std::string StatisticsController::ShownValue(GameMode mode, const std::string& row) const {
    for (const ModePanel& panel : m_panels) {
        if (panel.mode != mode) continue;
        const Element* value = ValueOf(panel, row);
        return value ? value->text->text : "";
    }
    return "";
}

ModeStatistics StatisticsController::Stored(GameMode mode) const {
    // Reads the store afresh, so the result can differ from ShownValue until the next Refresh.
    return ReadStatistics(m_platform.prefs, mode);
}

void StatisticsController::Refresh() {
    for (const ModePanel& panel : m_panels) {
        const ModeStatistics stats = ReadStatistics(m_platform.prefs, panel.mode);
        for (const StatisticsRow& row : StatisticsRows(stats, panel.mode))
            if (Element* value = ValueOf(panel, row.name)) value->text->text = row.value;
    }
}

// The layout follows the canvas's shape alone: a screen that is wider than tall
// has a landscape canvas whatever the orientation setting, and the portrait
// panels would not fit on it.
void StatisticsController::ApplyLayout() {
    const ScreenSize size = m_platform.screen.Size();
    // A square canvas counts as landscape.
    m_landscape = size.width >= size.height;
    const StatisticsLayout& layout = m_landscape ? kLandscape : kPortrait;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        Element& panel = *m_panels[i].panel;
        panel.image->sprite = layout.panelSprite;
        panel.SetSize(layout.panelSize);
        panel.SetLocalPosition(layout.panelPositions[i]);
        GridLayout& grid = *m_panels[i].rows->grid;
        grid.cellSize = layout.cell;
        grid.spacing = layout.spacing;
        grid.columns = layout.columns;
        // The rows get the cell's size as well as the grid, Gap included when there is one.
        for (const auto& row : m_panels[i].rows->Children()) row->SetSize(layout.cell);
        // Gap takes a cell of its own only in two columns. There Classis's ten figures and the gap
        // make eleven cells, or six rows of 40: 240 of the panel's 280.
        if (Element* gap = m_panels[i].rows->Find("Gap")) gap->active = layout.columns > 1;
    }
    m_reset->SetLocalPosition(layout.reset);
}

// A hidden screen is laid out when it is next shown.
void StatisticsController::OnScreenSizeChanged() {
    if (IsStatisticsShown()) ApplyLayout();
}

}  // namespace tp
