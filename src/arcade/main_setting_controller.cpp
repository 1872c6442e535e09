// The settings screen's controls, its previews and its layout.
#include "arcade/main_setting_controller.h"

#include "arcade/back_ground_controller.h"
#include "arcade/card_face_controller.h"
#include "arcade/card_pack_controller.h"
#include "arcade/layout_state.h"
#include "platform/scene/scene_lookup.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "records/play_options.h"
#include "shell/audio_controller.h"
#include "shell/home_controller.h"
#include "shell/scene_manager.h"
#include "shell/sound_manager.h"
#include "shell/statistics_controller.h"

namespace tp {
namespace {

// Runs the settings screen: it finds the controls, shows the stored settings on them and answers
// their clicks. Create builds the object, SetPickers joins the three cosmetic pickers to it, and
// RegisterHandlers ties the scene's click names to the methods. Most click handlers change a
// stored value and then call the Check method that reads it back, so the picture follows the
// store. The isPlayGame flag from the last showing decides where back leads and is passed on to
// the pickers. Layout follows the orientation mode, and in mode 0 the screen's size too.
constexpr const char* kSetting = "MainSettingController";
// The preview of the card face shows the card of value 8, the three of spades.
constexpr std::size_t kPreviewCard = 8;

}  // namespace

// The size subscription holds a raw pointer to this object, so it has to end before the object
// does. This also runs when Create fails before subscribing.
MainSettingController::~MainSettingController() {
    m_platform.sizeChanges.Unsubscribe(this);
}

Result<std::unique_ptr<MainSettingController>> MainSettingController::Create(
    Platform& platform, Element& screen, const SceneConfig& config, const SettingsShell& shell,
    UserData& records) {
    std::unique_ptr<MainSettingController> setting(
        new MainSettingController(platform, screen, shell, records));
    MainSettingController& s = *setting;
    Lookup find(screen);
    s.soundBtn = find.Get("SoundBtn", Needs::Image);
    s.autoElement = find.Get("Auto", Needs::Image);
    s.handLeft = find.Get("HandLeft", Needs::Image);
    s.handRight = find.Get("HandRight", Needs::Image);
    s.cardFaceImg = find.Get("CardFaceImg", Needs::Image);
    s.backGroundImg = find.Get("BackGroundImg", Needs::Image);
    s.cardPackImg = find.Get("CardPackImg", Needs::Image);
    s.orient = find.Get("Orient");
    s.hand = find.Get("Hand");
    s.cardFaceElement = find.Get("CardFace");
    s.cardBack = find.Get("CardBack");
    s.background = find.Get("Background");
    s.uiBox = find.Get("UIBox");
    s.sound = find.Get("Sound");
    s.helps = find.Get("Helps");
    s.winnableOnly = find.Get("WinnableOnly", Needs::Image);
    s.smartHints = find.Get("SmartHints", Needs::Image);
    s.feel = find.Get("Feel");
    s.quickCards = find.Get("QuickCards", Needs::Image);
    s.vibration = find.Get("Vibration", Needs::Image);
    // The lookups above are checked together here, before any element is used and before the size
    // subscription is made.
    if (!find.Ok()) return find.Failure();
    // The value already in the member serves as the default when the configuration has none.
    s.soundOn = config.GetString(kSetting, "SoundOn", s.soundOn);
    s.soundOff = config.GetString(kSetting, "SoundOff", s.soundOff);
    // Comes after the configuration is read, so that the names prepared are those CheckSound will
    // show.
    PreparePictures(platform.loop, {s.soundOn, s.soundOff});
    s.checked = config.GetString(kSetting, "Checked", s.checked);
    s.uncheck = config.GetString(kSetting, "Uncheck", s.uncheck);

    // The handler captures the object's own address, which stays the same when the unique_ptr is
    // moved out to the caller.
    MainSettingController* self = setting.get();
    platform.sizeChanges.Subscribe(self,
                                   [self](ScreenSize size) { self->OnScreenSizeChanged(size); });
    return setting;
}

// Each picker is created with a reference to this screen, so the screen exists first and learns of
// them here. Until then RefreshPreviews does nothing and the picker buttons open no picker.
void MainSettingController::SetPickers(CardFaceController& cardFace,
                                       BackGroundController& backGround,
                                       CardPackController& cardPack) {
    m_cardFace = &cardFace;
    m_backGround = &backGround;
    m_cardPack = &cardPack;
}

void MainSettingController::RegisterHandlers(HandlerRegistry& handlers) {
    const auto add = [&](const char* name, void (MainSettingController::*op)()) {
        // The registered name joins the prefix and the method's name, as in
        // "MainSettingController.OnBackClick". The handlers capture this object, so it must
        // outlive their use.
        handlers.Register(std::string(kSetting) + "." + name,
                          [this, op](Element&, const auto&) { (this->*op)(); });
    };
    add("OnBackClick", &MainSettingController::OnBackClick);
    add("OnCardPackClick", &MainSettingController::OnCardPackClick);
    add("OnBackGroundClick", &MainSettingController::OnBackGroundClick);
    add("OnStatisticsClick", &MainSettingController::OnStatisticsClick);
    add("OnCardFaceClick", &MainSettingController::OnCardFaceClick);
    add("OnSoundClick", &MainSettingController::OnSoundClick);
    add("onButtonAutoClick", &MainSettingController::onButtonAutoClick);
    add("OnWinnableOnlyClick", &MainSettingController::OnWinnableOnlyClick);
    add("OnSmartHintsClick", &MainSettingController::OnSmartHintsClick);
    add("OnQuickCardsClick", &MainSettingController::OnQuickCardsClick);
    add("OnVibrationClick", &MainSettingController::OnVibrationClick);
    handlers.Register(std::string(kSetting) + ".OnChangeHandClick",
                      [this](Element&, const std::vector<BindingArgument>& args) {
                          // One handler serves both hand buttons, told apart by the binding's
                          // first argument. A binding without arguments counts as false, the right
                          // hand.
                          OnChangeHandClick(!args.empty() && args[0].boolean);
                      });
}

// ---- showing and hiding ----------------------------------------------------------

void MainSettingController::ShowMainSetting(bool isplaygame) {
    // Kept for later clicks: OnBackClick and the picker buttons read it after this call has ended.
    isPlayGame = isplaygame;
    ShowScreen(*mainSetting);
    PrepareNextScreens(m_platform.loop, *mainSetting, {"CardPack", "CardFace", "BackGround"});
    // The pictures are read again on each showing, so a cosmetic chosen in a picker appears on
    // return.
    RefreshPreviews();
    CheckSound();
    checkUIOrient();
    CheckHand();
    CheckHelps();
    // Lets OnScreenSizeChanged lay the screen out from here on.
    isShowing = true;
    changeOrient();
}

bool MainSettingController::IsSettingShown() const {
    return IsScreenVisible(*mainSetting);
}

void MainSettingController::HideMainSetting() {
    HideScreen(*mainSetting, kSettingHiddenPosition);
}

void MainSettingController::RefreshPreviews() {
    if (!m_cardFace || !m_backGround || !m_cardPack) return;
    const std::vector<std::string> deck = m_cardFace->GetCurrentCardFace();
    // A deck with fewer than nine pictures leaves the preview as it was.
    if (kPreviewCard < deck.size()) cardFaceImg->image->sprite = deck[kPreviewCard];
    backGroundImg->image->sprite =
        m_backGround->Picture(CosmeticChoice(m_records, Cosmetic::BackGround));
    cardPackImg->image->sprite = m_cardPack->Picture(CosmeticChoice(m_records, Cosmetic::CardBack));
}

// ---- the controls ---------------------------------------------------------------

void MainSettingController::CheckSound() {
    const bool on = m_sound.IsOnAudio();
    soundBtn->image->sprite = on ? soundOn : soundOff;
    // Sets the master volume as well as the picture, so merely showing the screen also brings the
    // volume in line with the stored setting.
    m_platform.audio.SetMasterVolume(on ? 1 : 0);
}

void MainSettingController::OnSoundClick() {
    // The click is asked for before the switch, so it is played under the setting that was in
    // force when the button was pressed.
    m_audio.PlayButton(true);
    m_sound.OnOffSound();
    m_sound.ApplyVolume();
    CheckSound();
}

void MainSettingController::checkUIOrient() {
    // Setting 0 follows the device, so a tick means automatic orientation.
    autoElement->image->sprite = m_manager.getOrient() == 0 ? checked : uncheck;
}

void MainSettingController::onButtonAutoClick() {
    m_audio.PlayButton(true);
    m_manager.ChangeOrient();
    // The tick is redrawn from the new setting, then the manager applies that setting, and only
    // then is the screen laid out, since changeOrient reads the mode in force.
    checkUIOrient();
    checkOrientOnLoad();
    changeOrient();
}

void MainSettingController::CheckHand() {
    // A stored 0 is the left hand and any other value the right; exactly one of the two boxes is
    // ticked.
    const bool right = m_records.GetHand() != 0;
    handRight->image->sprite = right ? checked : uncheck;
    handLeft->image->sprite = right ? uncheck : checked;
}

void MainSettingController::OnChangeHandClick(bool isLeft) {
    m_records.SetHand(isLeft ? 0 : 1);
    CheckHand();
}

void MainSettingController::checkOrientOnLoad() {
    m_manager.checkOrientOnLoad();
}

// Both options apply from the next deal dealt or hint asked for.
void MainSettingController::CheckHelps() {
    winnableOnly->image->sprite = tp::WinnableOnly(m_platform.prefs) ? checked : uncheck;
    smartHints->image->sprite = tp::SmartHints(m_platform.prefs) ? checked : uncheck;
    quickCards->image->sprite = tp::QuickCards(m_platform.prefs) ? checked : uncheck;
    vibration->image->sprite = tp::Vibration(m_platform.prefs) ? checked : uncheck;
}

void MainSettingController::OnWinnableOnlyClick() {
    m_audio.PlayButton(true);
    // Flips the stored option: the current value is read, negated and written back. CheckHelps
    // then redraws all four option boxes from the store.
    SetOption(m_platform.prefs, kWinnableOnlyKey, !tp::WinnableOnly(m_platform.prefs));
    CheckHelps();
}

void MainSettingController::OnSmartHintsClick() {
    m_audio.PlayButton(true);
    SetOption(m_platform.prefs, kSmartHintsKey, !tp::SmartHints(m_platform.prefs));
    CheckHelps();
}

// Quick cards apply from the next card that moves.
void MainSettingController::OnQuickCardsClick() {
    m_audio.PlayButton(true);
    SetOption(m_platform.prefs, kQuickCardsKey, !tp::QuickCards(m_platform.prefs));
    CheckHelps();
}

void MainSettingController::OnVibrationClick() {
    m_audio.PlayButton(true);
    SetOption(m_platform.prefs, kVibrationKey, !tp::Vibration(m_platform.prefs));
    CheckHelps();
}

// ---- leaving ----------------------------------------------------------------------

void MainSettingController::OnCardFaceClick() {
    HideMainSetting();
    m_audio.PlayButton(true);
    // The picker is told whether the settings were opened from a deal.
    if (m_cardFace) m_cardFace->ShowCardPack(isPlayGame);
}

void MainSettingController::OnStatisticsClick() {
    m_audio.PlayButton(true);
    // Statistics opens over the settings, which therefore stay shown, unlike when a picker opens.
    m_statistics.ShowStatistics();
}

void MainSettingController::OnBackGroundClick() {
    m_audio.PlayButton(true);
    HideMainSetting();
    if (m_backGround) m_backGround->ShowBG(isPlayGame);
}

void MainSettingController::OnCardPackClick() {
    m_audio.PlayButton(true);
    HideMainSetting();
    if (m_cardPack) m_cardPack->ShowCardPack(isPlayGame);
}

// Opened from a deal, back returns to that deal as it was, with the
// cosmetics just chosen.
void MainSettingController::OnBackClick() {
    m_audio.PlayButton(true);
    HideMainSetting();
    if (isPlayGame)
        m_play.ShowPlayGame(true, true);
    else
        m_home.ShowHome(false);
}

// ---- layout -----------------------------------------------------------------------

void MainSettingController::changeOrient() {
    // Mode 0 compares the screen's sides, mode 1 is portrait, and any other mode is landscape. A
    // square screen, say 800 by 800, is not narrower than high and gets landscape.
    const int mode = LayoutOf(m_manager).orientMode;
    if (mode == 0) {
        const ScreenSize size = m_platform.screen.Size();
        if (size.width < size.height)
            LayoutPortrait();
        else
            LayoutLandscape();
    } else if (mode == 1) {
        LayoutPortrait();
    } else {
        LayoutLandscape();
    }
}

void MainSettingController::OnScreenSizeChanged(ScreenSize size) {
    // With a fixed orientation a new size changes nothing here. In mode 0 the size handed in is
    // used, by the same comparison as in changeOrient.
    if (!isShowing || LayoutOf(m_manager).orientMode != 0) return;
    if (size.width < size.height)
        LayoutPortrait();
    else
        LayoutLandscape();
}

// Sets each control's place outright rather than shifting it, so it can follow any earlier layout
// or be repeated.
void MainSettingController::LayoutPortrait() {
    isLandscapeLayout = false;
    orient->SetLocalPosition({-68, 310});
    hand->SetLocalPosition({190, 310});
    cardFaceElement->SetLocalPosition({-255, 125});
    cardBack->SetLocalPosition({0, 125});
    background->SetLocalPosition({255, 125});
    uiBox->SetLocalPosition({0, -370});
    helps->SetLocalPosition({0, -65});
    feel->SetLocalPosition({0, -195});
    sound->SetLocalPosition({0, 555});
}

// A very wide screen lifts the controls and leaves the picker buttons.
void MainSettingController::LayoutLandscape() {
    isLandscapeLayout = true;
    if (LayoutOf(m_manager).isS82) {
        orient->SetLocalPosition({-65, 260});
        hand->SetLocalPosition({195, 260});
        uiBox->SetLocalPosition({-180, -155});
        helps->SetLocalPosition({330, -215});
        feel->SetLocalPosition({-180, -318});
        sound->SetLocalPosition({410, -80});
        // The picker buttons have the same places in portrait and in the ordinary landscape below,
        // so skipping them gives the same result whichever of the two came before.
        return;
    }
    orient->SetLocalPosition({-53, 310});
    hand->SetLocalPosition({206, 310});
    cardFaceElement->SetLocalPosition({-255, 125});
    cardBack->SetLocalPosition({0, 125});
    background->SetLocalPosition({255, 125});
    uiBox->SetLocalPosition({-180, -230});
    helps->SetLocalPosition({-200, -65});
    feel->SetLocalPosition({200, -65});
    sound->SetLocalPosition({410, -155});
}

}  // namespace tp
