// The three cosmetic pickers are one family: a grid of items, one per
// picture, those not yet unlocked by a reward showing a lock, the chosen one
// carrying a marker. A choice is stored at once. The members differ only in
// their kind, their pictures and their names, given by a PickerKind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arcade/cosmetic_records.h"
#include "platform/platform.h"
#include "platform/result.h"
#include "platform/scene/scene_config.h"
#include "platform/ui/element.h"
#include "platform/ui/handlers.h"

namespace tp {

class AudioController;
class MainSettingController;
class SceneManager;

struct PickerKind {
    Cosmetic kind;
    const char* controller;  // "CardPackController": its handlers' and values' names
    const char* pictures;    // the field of the item pictures in its values
    std::vector<std::string> defaultPictures;
};

// One item of the grid.
struct PickerItem {
    Element* item = nullptr;       // the item, which takes the touch
    int indexCard = 0;             // its index, the value stored when chosen
    Element* blockCard = nullptr;  // the selection marker
};

class CosmeticPicker {
public:
    virtual ~CosmeticPicker();
    CosmeticPicker(const CosmeticPicker&) = delete;
    CosmeticPicker& operator=(const CosmeticPicker&) = delete;

    void RegisterHandlers(HandlerRegistry& handlers);

    // Builds the grid from the template, one item per picture, and marks the
    // stored choice.
    Result<void> BuildGrid();
    void Show(bool isplaygame);
    void Hide();
    bool IsShown() const;
    // Items beyond the unlock counter show the lock picture.
    void CheckUnlock();
    void OnCardBackClick(Element& item);
    void OnBackClick();
    void changeOrient();
    void OnScreenSizeChanged(ScreenSize size);

    // Picture `index` of the list; entry 0's for an index the list does not
    // hold (a choice stored by another version of the game).
    std::string Picture(int index) const;
    // The picture of the stored choice.
    // The index of the stored choice, and its picture.
    int ChosenIndex() const { return CosmeticChoice(m_records, m_kind.kind); }
    std::string ChosenPicture() const { return Picture(ChosenIndex()); }
    int Counter() const { return CosmeticCounter(m_records, m_kind.kind); }
    bool IsLocked(int index) { return index > Counter(); }

    std::vector<std::string> items;  // the item pictures
    Element* templateElement = nullptr;
    Element* parentItem = nullptr;  // the grid
    Element* group = nullptr;       // the screen's group
    std::vector<PickerItem> itemControllers;
    int preIndex = 0;
    std::string lock = "ui/lock/tile";
    bool isPlayGame = false;
    bool isShowing = false;

protected:
    // The buttons' sound is `audio`'s; `manager` answers the layout in force.
    CosmeticPicker(Platform& platform, Element& screen, AudioController& audio,
                   SceneManager& manager, UserData& records, MainSettingController& setting,
                   PickerKind kind);
    Result<void> Init(const SceneConfig& config);
    // The settings screen's own flag: the pickers it opened come back to it.
    bool SettingOpenedFromPlay() const;

private:
    void Layout(bool isLandscape);
    // Scales the grid to fit between the screen's title and its foot.
    void FitGrid();
    PickerItem* ItemOf(const Element& item);

    Platform& m_platform;
    AudioController& m_audio;
    SceneManager& m_manager;
    UserData& m_records;
    MainSettingController& m_setting;
    PickerKind m_kind;
    Element* m_room = nullptr;  // the area the grid must fit in
};

}  // namespace tp
