// The background picker.
#pragma once

#include "arcade/picker_controller.h"
#include "shell/side_screens.h"

namespace tp {

class BackGroundController final : public CosmeticPicker, public BackgroundPicker {
public:
    static Result<std::unique_ptr<BackGroundController>> Create(
        Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
        SceneManager& manager, UserData& records, MainSettingController& setting);
    void ShowBG(bool isplaygame) { Show(isplaygame); }
    void HideBG() { Hide(); }
    void ShowBackGround() override { Show(SettingOpenedFromPlay()); }
    void HideBackGround() override { Hide(); }
    bool IsBackGroundShown() const override { return IsShown(); }
    // The full picture of the chosen background, for the table.
    std::string CurrentBackGround() const override { return TablePicture(ChosenIndex()); }
    // The picker's thumbnails, by index, and the full picture the table shows.
    const std::vector<std::string>& BG() const { return items; }
    std::string TablePicture(int index) const;

private:
    using CosmeticPicker::CosmeticPicker;
};

}  // namespace tp
