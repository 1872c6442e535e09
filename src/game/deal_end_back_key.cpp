// Closing each as its own button would, but without starting anything: the
// reward picture gives way to the result, as Continue does; the result and the
// lose popup leave the finished table, where New Deal deals the next deal.
#include "game/deal_end_back_key.h"

#include "arcade/reward_controller.h"
#include "platform/scene/screen_visibility.h"
#include "play/play_game_controller.h"
#include "shell/audio_controller.h"
#include "shell/popup_controller.h"

namespace tp {

bool CloseDealEndOnBackKey(PlayGameController& play, PopupController& popup,
                           RewardController& reward, AudioController& audio) {
    if (!IsScreenVisible(*play.Elements().playGame)) return false;
    if (reward.shownPicture >= 0 && IsScreenVisible(*reward.rewardElement)) {
        reward.HideReward();
        return true;
    }
    if (popup.IsShown()) {
        audio.PlayWinGame(false);
        popup.HidePopup();
        return true;
    }
    if (IsScreenVisible(*play.Elements().losePopUp)) {
        play.HideLosePopUp();
        return true;
    }
    return false;
}

}  // namespace tp
