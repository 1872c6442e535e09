// The back key over a deal that has ended: it closes what lies topmost over
// the table first (the reward picture, the result popup, the lose popup), as
// it closes every other popup, before it leaves the play screen.
#pragma once

namespace tp {

class PlayGameController;
class PopupController;
class RewardController;
class AudioController;

// Whether the key closed one of them.
bool CloseDealEndOnBackKey(PlayGameController& play, PopupController& popup,
                           RewardController& reward, AudioController& audio);

}  // namespace tp
