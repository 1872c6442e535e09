// The trophy screen's tiles, detail area and layout.
#include "daily/trophy_controller.h"

#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"
#include "shell/scene_manager.h"

namespace tp {

// Fills the twelve month tiles from the daily records, shows the report of the selected one and
// places both areas for the screen's shape. Create binds the elements and subscribes to size
// changes, and RegisterHandlers connects the buttons. ShowTrophy refreshes the tiles through init,
// which selects a month by the same OnMonthClick that a press uses. The isShow flag decides
// whether a size change lays the screen out at once or is left to the next ShowTrophy.
TrophyLayout TrophyPortraitLayout(DailyShape shape) {
    if (shape.isS83) return {{0, 220}, 0.8f, {0, -195}, 0.8f, {740, 450}};
    return {{0, 270}, 1, {0, -250}, 1, {740, 450}};
}

TrophyLayout TrophyLandscapeLayout(DailyShape shape) {
    if (shape.isS82) return {{-230, -10}, 0.9f, {385, -10}, 0.85f, {460, 570}};
    return {{-230, -10}, 1, {385, -10}, 1, {460, 570}};
}

TrophyController::TrophyController(Platform& platform, Element& screen, const DailyRecords& records,
                                   AudioController& audio, SceneManager& manager)
    : group(&screen),
      m_platform(platform),
      m_records(records),
      m_audio(audio),
      m_manager(manager) {}

// The size-change callback holds a plain pointer to this object, so the subscription must end with
// it. The object itself is the key that Create subscribed under.
TrophyController::~TrophyController() {
    m_platform.sizeChanges.Unsubscribe(this);
}

Result<std::unique_ptr<TrophyController>> TrophyController::Create(Platform& platform,
                                                                   Element& screen,
                                                                   const DailyRecords& records,
                                                                   AudioController& audio,
                                                                   SceneManager& manager) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<TrophyController> trophy(
        new TrophyController(platform, screen, records, audio, manager));
    Lookup find(screen);
    trophy->result = find.Get("Result");
    trophy->bgBottom = find.Get("BGBottom");
    // Both names point to the same element, so ApplyLayout's position, scale and size all land on
    // BGBottom.
    trophy->rectBgBottom = trophy->bgBottom;
    trophy->monthElement = find.Get("BGBottom/Month", Needs::Text);
    trophy->cup = find.Get("BGBottom/Cup", Needs::Image);
    trophy->info = find.Get("BGBottom/Info", Needs::Text);
    for (int i = 0; i < 12; ++i) {
        // Index i holds month i + 1, so January is months[0] and is bound to "Month1".
        DailyMonth& tile = trophy->months[static_cast<std::size_t>(i)];
        const std::string name = "Result/Month" + std::to_string(i + 1);
        tile.backGround = find.Get(name, Needs::Button);
        tile.cup = find.Get(name + "/Cup", Needs::Image);
        tile.currentMonth = find.Get(name + "/Name", Needs::Text);
        tile.month = i + 1;
    }
    // One check covers all the lookups above. It comes before the subscription, so a screen with a
    // missing element is never subscribed.
    if (!find.Ok()) return find.Failure();
    // The controller lives on the heap, so this pointer stays good when the unique_ptr is handed
    // to the caller.
    TrophyController* self = trophy.get();
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return trophy;
}

void TrophyController::RegisterHandlers(HandlerRegistry& handlers) {
    handlers.Register(
        "TrophyController.onButtonDoneClick",
        [this](Element&, const std::vector<BindingArgument>&) { onButtonDoneClick(); });
    handlers.Register("DailyMonth.onClick", [this](Element& button, const auto&) {
        // All twelve tiles share one handler, and the pressed tile is recognised by the address of
        // its button element. The enabled test keeps a disabled month from making a sound or
        // changing the report.
        for (DailyMonth& tile : months)
            if (tile.backGround == &button && tile.enabled) {
                m_audio.PlayButton(true);
                OnMonthClick(tile);
            }
    });
}

// Months from the stored first viewable one to the current one are enabled; the
// first viewable month ends up selected.
void TrophyController::init() {
    const int first = m_records.getFirstInstall();
    const int current = m_platform.clock.Now().month;
    for (DailyMonth& tile : months) {
        // Both ends are included: with a first month of 3 and a current month of 6, tiles 3 to 6
        // are filled and the other eight are disabled.
        if (tile.month >= first && tile.month <= current) {
            InitMonth(tile, tile.month);
        } else {
            Disable(tile);
        }
    }
}

void TrophyController::InitMonth(DailyMonth& tile, int month) {
    tile.month = month;
    tile.enabled = true;
    tile.backGround->button->enabled = true;
    tile.cup->active = true;
    tile.currentMonth->active = true;
    tile.currentMonth->text->text = MonthName(month);
    const MonthSummary summary = m_records.Summary(month);
    tile.numOfGameInMonth = summary.solved;
    tile.cupType = summary.cup;
    tile.numOfDayInMonth = summary.days;
    tile.cup->image->color = CupTint(summary.cup);
    // This must stay last, because OnMonthClick reads the counts and the cup type stored in the
    // tile just above.
    if (month == m_records.getFirstInstall()) OnMonthClick(tile);
}

// Only the cup and the name are hidden; the tile's background stays active, so the grid keeps its
// twelve places.
void TrophyController::Disable(DailyMonth& tile) {
    tile.enabled = false;
    tile.backGround->button->enabled = false;
    tile.cup->active = false;
    tile.currentMonth->active = false;
}

// A month before this one has ended: its report says what it earned.
void TrophyController::OnMonthClick(DailyMonth& tile) {
    // The comparison is strict: in June the May tile reports an ended month, while the June tile
    // is still in progress.
    ShowDailyMonth(MonthName(tile.month), tile.numOfGameInMonth, tile.cupType, tile.numOfDayInMonth,
                   tile.month < m_platform.clock.Now().month);
}

void TrophyController::ShowDailyMonth(const std::string& month, int numOfGame, int cupType,
                                      int dayOfMonth, bool ended) {
    monthElement->text->text = month;
    cup->image->color = CupTint(cupType);
    info->text->text = MonthReport(numOfGame, dayOfMonth, ended);
}

// The tiles are filled before the screen appears. The layout is applied here because size changes
// that came while the screen was hidden were skipped.
void TrophyController::ShowTrophy() {
    init();
    ShowScreen(*group);
    isShow = true;
    ApplyLayout(m_platform.screen.Size());
}

void TrophyController::HideTrophy() {
    HideScreen(*group);
    isShow = false;
}

void TrophyController::onButtonDoneClick() {
    m_audio.PlayButton(true);
    HideTrophy();
}

void TrophyController::OnScreenSizeChanged(ScreenSize size) {
    if (isShow) ApplyLayout(size);
}

void TrophyController::ApplyLayout(ScreenSize size) {
    // A size with a zero side gives no orientation to choose by, so the last layout stays.
    if (size.width == 0 || size.height == 0) return;
    const DailyShape shape = m_manager.Shape();
    // A square screen counts as landscape.
    const TrophyLayout layout =
        size.width >= size.height ? TrophyLandscapeLayout(shape) : TrophyPortraitLayout(shape);
    result->SetLocalPosition(layout.resultPosition);
    result->scale = {layout.resultScale, layout.resultScale};
    bgBottom->SetLocalPosition(layout.bottomPosition);
    bgBottom->scale = {layout.bottomScale, layout.bottomScale};
    rectBgBottom->SetSize(layout.bottomSize);
}

}  // namespace tp
