// The pickers' grid, locks, choice and layout, shared by the three members.
#include "arcade/picker_controller.h"

#include <algorithm>

#include "arcade/layout_state.h"
#include "arcade/main_setting_controller.h"
#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "shell/audio_controller.h"

namespace tp {
namespace {

// Fills a grid with one item per picture, shows the lock on those past the unlock counter, and
// stores a touched item's index at once. Init has to succeed before a picker is shown, since it
// finds the elements that the other methods use without a test. Show then refreshes the locks and
// lays out the grid, while a touch goes through ItemOf to the stored choice. BuildGrid and
// OnCardBackClick share preIndex, which tells whose marker is lit. Layout requests are dropped
// while isShowing is false, so Show makes up for them.
struct GridCase {
    Vec2 cell;
    Vec2 spacing;
    float top = 0;  // the grid's top inner margin
};

// Portrait rows are tried in order; the screen-shape flags pick one.
GridCase PickerGrid(bool isLandscape, const LayoutState& shape) {
    // The landscape test comes first, so the shape flags count in portrait alone.
    if (isLandscape) return {{120, 180}, {40, 80}};
    if (shape.isS82) return {{160, 240}, {40, 110}};
    // The negative margin shortens the height FitGrid reckons with: three rows take -20 + 3 * 180
    // + 2 * 20 = 560.
    if (shape.isS83) return {{130, 180}, {60, 20}, -20};
    if (shape.isS81) return {{145, 200}, {40, 80}};
    return {{145, 200}, {40, 40}};
}

}  // namespace

CosmeticPicker::CosmeticPicker(Platform& platform, Element& screen, AudioController& audio,
                               SceneManager& manager, UserData& records,
                               MainSettingController& setting, PickerKind kind)
    : group(&screen),
      m_platform(platform),
      m_audio(audio),
      m_manager(manager),
      m_records(records),
      m_setting(setting),
      m_kind(std::move(kind)) {}

CosmeticPicker::~CosmeticPicker() {
    // The subscribed callback holds a raw pointer to this picker, so it must be gone before the
    // object is.
    m_platform.sizeChanges.Unsubscribe(this);
    m_platform.loop.tweens.Kill(this);
}

Result<void> CosmeticPicker::Init(const SceneConfig& config) {
    items = config.GetStrings(m_kind.controller, m_kind.pictures, m_kind.defaultPictures);
    lock = config.GetString(m_kind.controller, "Lock", lock);
    PreparePictures(m_platform.loop, {lock});
    // Picture falls back to items.front(), which needs at least one entry.
    if (items.empty()) return Error{std::string("\"") + m_kind.pictures + "\" lists no picture"};
    Lookup find(*group);
    parentItem = find.Get("Grid");
    m_room = find.Get("Room");
    // One check covers both lookups, and it must come before parentItem is dereferenced.
    if (!find.Ok()) return find.Failure();
    if (!parentItem->grid) return Error{"'" + parentItem->Path() + "' has no grid"};
    templateElement = parentItem->Child(0);
    if (!templateElement || !templateElement->image || !templateElement->button)
        return Error{"'" + parentItem->Path() + "' holds no item with a picture and a button"};
    // BuildGrid uses the marker of each item without a test, and the copies get theirs from the
    // template.
    if (!templateElement->Find("BlockCard"))
        return Error{"'" + templateElement->Path() + "' has no BlockCard"};
    CosmeticPicker* self = this;
    m_platform.sizeChanges.Subscribe(self,
                                     [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return BuildGrid();
}

void CosmeticPicker::RegisterHandlers(HandlerRegistry& handlers) {
    const std::string name = m_kind.controller;
    handlers.Register(name + ".OnCardBackClick",
                      [this](Element& item, const auto&) { OnCardBackClick(item); });
    handlers.Register(name + ".OnBackClick", [this](Element&, const auto&) { OnBackClick(); });
}

// The template is the first item; the others are copies of it.
Result<void> CosmeticPicker::BuildGrid() {
    for (std::size_t k = 0; k < items.size(); ++k) {
        Element& item = k == 0 ? *templateElement : parentItem->Instantiate(*templateElement);
        item.name = "Item_" + std::to_string(k);
        item.scale = {1, 1};
        item.active = true;
        item.image->sprite = items[k];
        PickerItem entry{&item, static_cast<int>(k), item.Find("BlockCard")};
        entry.blockCard->active = false;
        // Entries are added in index order, so an entry's position equals its indexCard. The uses
        // of preIndex as a position rely on this.
        itemControllers.push_back(entry);
    }
    preIndex = CosmeticChoice(m_records, m_kind.kind);
    // The stored choice may lie outside the list. preIndex then keeps that value and no marker is
    // lit.
    if (preIndex >= 0 && preIndex < static_cast<int>(itemControllers.size()))
        itemControllers[static_cast<std::size_t>(preIndex)].blockCard->active = true;
    return {};
}

std::string CosmeticPicker::Picture(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return items.front();
    return items[static_cast<std::size_t>(index)];
}

// ---- showing and hiding ----------------------------------------------------------

void CosmeticPicker::Show(bool isplaygame) {
    isPlayGame = isplaygame;
    ShowScreen(*group);
    // The counter may have grown since the last showing, so the locks are worked out afresh each
    // time.
    CheckUnlock();
    // Must be set before changeOrient, which returns at once while it is false.
    isShowing = true;
    changeOrient();
}

bool CosmeticPicker::IsShown() const {
    return IsScreenVisible(*group);
}

bool CosmeticPicker::SettingOpenedFromPlay() const {
    return m_setting.isPlayGame;
}

void CosmeticPicker::Hide() {
    HideScreen(*group);
    isShowing = false;
}

void CosmeticPicker::CheckUnlock() {
    const int counter = Counter();
    // The counter is the highest open index, not a number of items: a counter of 3 opens items 0
    // to 3. Open items get their own picture back, so a lock shown earlier is replaced.
    for (PickerItem& entry : itemControllers)
        entry.item->image->sprite =
            entry.indexCard > counter ? lock : items[static_cast<std::size_t>(entry.indexCard)];
}

// ---- choosing ---------------------------------------------------------------------

PickerItem* CosmeticPicker::ItemOf(const Element& item) {
    // Items are matched by address. The returned pointer refers into itemControllers and holds
    // only until that vector grows.
    for (PickerItem& entry : itemControllers)
        if (entry.item == &item) return &entry;
    return nullptr;
}

// A locked item only clicks. A stored choice that names no item has no marker
// to take away.
void CosmeticPicker::OnCardBackClick(Element& item) {
    m_audio.PlayButton(true);
    PickerItem* chosen = ItemOf(item);
    // The lock is judged from the counter, by the same test as in CheckUnlock, and not from the
    // picture on display.
    if (!chosen || chosen->indexCard > Counter()) return;
    // The old marker goes off before the new one goes on, so touching the item already chosen
    // leaves it lit.
    if (preIndex >= 0 && preIndex < static_cast<int>(itemControllers.size()))
        itemControllers[static_cast<std::size_t>(preIndex)].blockCard->active = false;
    chosen->blockCard->active = true;
    preIndex = chosen->indexCard;
    SetCosmeticChoice(m_records, m_kind.kind, preIndex);
}

void CosmeticPicker::OnBackClick() {
    m_audio.PlayButton(true);
    Hide();
    // Hands back the flag that Show was given, so the settings screen still knows whether play
    // lies behind it.
    m_setting.ShowMainSetting(isPlayGame);
}

// ---- layout -----------------------------------------------------------------------

void CosmeticPicker::changeOrient() {
    if (!isShowing) return;
    const int mode = LayoutOf(m_manager).orientMode;
    // Mode 0 follows the screen, a square one counting as landscape. Mode 1 is portrait and any
    // other value landscape.
    if (mode == 0) {
        const ScreenSize size = m_platform.screen.Size();
        Layout(size.width >= size.height);
    } else {
        Layout(mode != 1);
    }
}

void CosmeticPicker::OnScreenSizeChanged(ScreenSize) {
    if (isShowing && LayoutOf(m_manager).orientMode == 0) changeOrient();
}

void CosmeticPicker::Layout(bool isLandscape) {
    const GridCase grid = PickerGrid(isLandscape, LayoutOf(m_manager));
    parentItem->grid->cellSize = grid.cell;
    parentItem->grid->spacing = grid.spacing;
    parentItem->grid->padding.top = grid.top;
    // FitGrid reads the cell size, spacing and margin back from the grid, so it has to come after
    // they are set.
    FitGrid();
}

// Every item stays on the screen: the grid takes the number of columns that
// lets it be drawn largest in the room it has, and is scaled down to fit.
void CosmeticPicker::FitGrid() {
    GridLayout& grid = *parentItem->grid;
    const Vec2 room = m_room->Size();
    const int count = static_cast<int>(itemControllers.size());
    const auto extent = [&](int columns) {
        // Rounds up so that a part-filled row counts: 32 items in 5 columns give (32 + 4) / 5 = 7
        // rows.
        const int rows = (count + columns - 1) / columns;
        // There is one gap fewer than there are cells: 5 columns of 145 with gaps of 40 are 725 +
        // 160 = 885 wide.
        return Vec2{columns * grid.cellSize.x + (columns - 1) * grid.spacing.x,
                    grid.padding.top + rows * grid.cellSize.y + (rows - 1) * grid.spacing.y};
    };
    int best = 1;
    float bestScale = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const Vec2 size = extent(columns);
        // The cap of 1 keeps a small grid at its natural size instead of enlarging it.
        const float scale = std::min({room.x / size.x, room.y / size.y, 1.0f});
        // A later count must be clearly better to win, so among counts that fit at full size the
        // fewest columns are kept. The comma puts both assignments under the one if.
        if (scale > bestScale + 1e-4f) best = columns, bestScale = scale;
    }
    grid.columns = best;
    // The size is set unscaled, because the scale below is what shrinks it into the room.
    parentItem->SetSize(extent(best));
    parentItem->scale = {bestScale, bestScale};
}

}  // namespace tp
