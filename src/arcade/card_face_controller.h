// The card face picker, which also holds the sixteen decks the cards are
// drawn from.
#pragma once

#include "arcade/picker_controller.h"
#include "shell/side_screens.h"

namespace tp {

class CardFaceController final : public CosmeticPicker, public CardFacePicker {
public:
    static Result<std::unique_ptr<CardFaceController>> Create(
        Platform& platform, Element& screen, const SceneConfig& config, AudioController& audio,
        SceneManager& manager, UserData& records, MainSettingController& setting);
    void ShowCardPack(bool isplaygame) { Show(isplaygame); }
    void HideCardPack() { Hide(); }
    void ShowCardFace() override { Show(SettingOpenedFromPlay()); }
    void HideCardFace() override { Hide(); }
    bool IsCardFaceShown() const override { return IsShown(); }
    // One thumbnail per deck, by index.
    const std::vector<std::string>& CardBack() const { return items; }

    // The deck of the stored card face, its 52 pictures by card value: a stored
    // 0 to 14 gives deck 1 to 15, anything else deck 16.
    std::vector<std::string> GetCurrentCardFace() const override;
    // Deck `number` (1 to 16): "Face1" .. "Face16".
    std::vector<std::string> Face(int number) const;

    std::vector<std::string> decks;  // each deck's sprite prefix, "face/0" .. "face/15"

private:
    using CosmeticPicker::CosmeticPicker;
};

}  // namespace tp
