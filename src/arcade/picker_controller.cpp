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

struct GridCase {
    Vec2 cell;
    Vec2 spacing;
    float top = 0;  // the grid's top inner margin
};

// Portrait rows are tried in order; the screen-shape flags pick one.
GridCase PickerGrid(bool isLandscape, const LayoutState& shape) {
    if (isLandscape) return {{120, 180}, {40, 80}};
    if (shape.IsS8_2) return {{160, 240}, {40, 110}};
    if (shape.IsS8_3) return {{130, 180}, {60, 20}, -20};
    if (shape.IsS8_1) return {{145, 200}, {40, 80}};
    return {{145, 200}, {40, 40}};
}

}  // namespace

CosmeticPicker::CosmeticPicker(Platform& platform, Element& screen, AudioController& audio,
                               SceneManager& manager, UserData& records,
                               MainSettingController& setting, PickerKind kind)
    : Group(&screen),
      m_platform(platform),
      m_audio(audio),
      m_manager(manager),
      m_records(records),
      m_setting(setting),
      m_kind(std::move(kind)) {}

CosmeticPicker::~CosmeticPicker() {
    m_platform.sizeChanges.Unsubscribe(this);
    m_platform.loop.tweens.Kill(this);
}

Result<void> CosmeticPicker::Init(const SceneConfig& config) {
    Items = config.GetStrings(m_kind.controller, m_kind.pictures, m_kind.defaultPictures);
    Lock = config.GetString(m_kind.controller, "Lock", Lock);
    PreparePictures(m_platform.loop, {Lock});
    if (Items.empty()) return Error{std::string("\"") + m_kind.pictures + "\" lists no picture"};
    Lookup find(*Group);
    ParentItem = find.Get("Grid");
    m_room = find.Get("Room");
    if (!find.Ok()) return find.Failure();
    if (!ParentItem->grid) return Error{"'" + ParentItem->Path() + "' has no grid"};
    Template = ParentItem->Child(0);
    if (!Template || !Template->image || !Template->button)
        return Error{"'" + ParentItem->Path() + "' holds no item with a picture and a button"};
    if (!Template->Find("BlockCard")) return Error{"'" + Template->Path() + "' has no BlockCard"};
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
    for (std::size_t k = 0; k < Items.size(); ++k) {
        Element& item = k == 0 ? *Template : ParentItem->Instantiate(*Template);
        item.name = "Item_" + std::to_string(k);
        item.scale = {1, 1};
        item.active = true;
        item.image->sprite = Items[k];
        PickerItem entry{&item, static_cast<int>(k), item.Find("BlockCard")};
        entry.BlockCard->active = false;
        ItemControllers.push_back(entry);
    }
    PreIndex = CosmeticChoice(m_records, m_kind.kind);
    if (PreIndex >= 0 && PreIndex < static_cast<int>(ItemControllers.size()))
        ItemControllers[static_cast<std::size_t>(PreIndex)].BlockCard->active = true;
    return {};
}

std::string CosmeticPicker::Picture(int index) const {
    if (index < 0 || index >= static_cast<int>(Items.size())) return Items.front();
    return Items[static_cast<std::size_t>(index)];
}

// ---- showing and hiding ----------------------------------------------------------

void CosmeticPicker::Show(bool isplaygame) {
    IsPlayGame = isplaygame;
    ShowScreen(*Group);
    CheckUnlock();
    IsShowing = true;
    changeOrient();
}

bool CosmeticPicker::IsShown() const {
    return IsScreenVisible(*Group);
}

bool CosmeticPicker::SettingOpenedFromPlay() const {
    return m_setting.IsPlayGame;
}

void CosmeticPicker::Hide() {
    HideScreen(*Group);
    IsShowing = false;
}

void CosmeticPicker::CheckUnlock() {
    const int counter = Counter();
    for (PickerItem& entry : ItemControllers)
        entry.item->image->sprite =
            entry.IndexCard > counter ? Lock : Items[static_cast<std::size_t>(entry.IndexCard)];
}

// ---- choosing ---------------------------------------------------------------------

PickerItem* CosmeticPicker::ItemOf(const Element& item) {
    for (PickerItem& entry : ItemControllers)
        if (entry.item == &item) return &entry;
    return nullptr;
}

// A locked item only clicks. A stored choice that names no item has no marker
// to take away.
void CosmeticPicker::OnCardBackClick(Element& item) {
    m_audio.PlayButton(true);
    PickerItem* chosen = ItemOf(item);
    if (!chosen || chosen->IndexCard > Counter()) return;
    if (PreIndex >= 0 && PreIndex < static_cast<int>(ItemControllers.size()))
        ItemControllers[static_cast<std::size_t>(PreIndex)].BlockCard->active = false;
    chosen->BlockCard->active = true;
    PreIndex = chosen->IndexCard;
    SetCosmeticChoice(m_records, m_kind.kind, PreIndex);
}

void CosmeticPicker::OnBackClick() {
    m_audio.PlayButton(true);
    Hide();
    m_setting.ShowMainSetting(IsPlayGame);
}

// ---- layout -----------------------------------------------------------------------

void CosmeticPicker::changeOrient() {
    if (!IsShowing) return;
    const int mode = LayoutOf(m_manager).orientMode;
    if (mode == 0) {
        const ScreenSize size = m_platform.screen.Size();
        Layout(size.width >= size.height);
    } else {
        Layout(mode != 1);
    }
}

void CosmeticPicker::OnScreenSizeChanged(ScreenSize) {
    if (IsShowing && LayoutOf(m_manager).orientMode == 0) changeOrient();
}

void CosmeticPicker::Layout(bool isLandscape) {
    const GridCase grid = PickerGrid(isLandscape, LayoutOf(m_manager));
    ParentItem->grid->cellSize = grid.cell;
    ParentItem->grid->spacing = grid.spacing;
    ParentItem->grid->padding.top = grid.top;
    FitGrid();
}

// Every item stays on the screen: the grid takes the number of columns that
// lets it be drawn largest in the room it has, and is scaled down to fit.
void CosmeticPicker::FitGrid() {
    GridLayout& grid = *ParentItem->grid;
    const Vec2 room = m_room->Size();
    const int count = static_cast<int>(ItemControllers.size());
    const auto extent = [&](int columns) {
        const int rows = (count + columns - 1) / columns;
        return Vec2{columns * grid.cellSize.x + (columns - 1) * grid.spacing.x,
                    grid.padding.top + rows * grid.cellSize.y + (rows - 1) * grid.spacing.y};
    };
    int best = 1;
    float bestScale = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const Vec2 size = extent(columns);
        const float scale = std::min({room.x / size.x, room.y / size.y, 1.0f});
        if (scale > bestScale + 1e-4f) best = columns, bestScale = scale;
    }
    grid.columns = best;
    ParentItem->SetSize(extent(best));
    ParentItem->scale = {bestScale, bestScale};
}

}  // namespace tp
