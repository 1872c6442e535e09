// The card back picker.
#pragma once

#include "arcade/picker_controller.h"
#include "shell/side_screens.h"

namespace tp {

// Gives the shared picker the card-back names that other screens call, so that showing, hiding and
// the chosen picture all run through CosmeticPicker.
class CardPackController final : public CosmeticPicker, public CardBackPicker {
public:
    static Result<std::unique_ptr<CardPackController>> Create(
        Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
        SceneManager& manager, UserData& records, MainSettingController& setting);
    void ShowCardPack(bool isplaygame) { Show(isplaygame); }
    // Called without an argument, it takes the flag from SettingOpenedFromPlay(), where the
    // overload above is handed it by its caller.
    void ShowCardPack() override { Show(SettingOpenedFromPlay()); }
    void HideCardPack() override { Hide(); }
    bool IsCardPackShown() const override { return IsShown(); }
    std::string CurrentCardBack() const override { return ChosenPicture(); }
    // The pictures of the card backs, by index.
    const std::vector<std::string>& CardBack() const { return items; }

private:
    using CosmeticPicker::CosmeticPicker;
};

}  // namespace tp
