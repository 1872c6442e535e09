// Reading the game-wide values; the keys are the screen definition's.
#include "shell/shell_config.h"

namespace tp {

// Starts from a default-built ShellConfig and passes each field's current value as the fallback of
// its own lookup, so the defaults live only in the struct: with no "LevelPerMap" key, levelPerMap
// stays 20.
ShellConfig ReadShellConfig(const SceneConfig& config) {
    constexpr std::string_view kSection = "SceneManager";
    ShellConfig read;
    read.numberLevelShowPopUp =
        config.GetInt(kSection, "NumberLevelShowPopUp", read.numberLevelShowPopUp);
    read.maxCardPack = config.GetInt(kSection, "MAX_CARD_PACK", read.maxCardPack);
    read.maxBackGround = config.GetInt(kSection, "MAX_BG", read.maxBackGround);
    // Neither address has a default text in the struct, so a missing key leaves an empty string.
    read.rateUrl = config.GetString(kSection, "RateURL", read.rateUrl);
    read.moreGameUrl = config.GetString(kSection, "MoreGameURL", read.moreGameUrl);
    read.timeShowInterstitial =
        config.GetFloat(kSection, "TimeShowInterstitial", read.timeShowInterstitial);
    read.widthSize = config.GetFloat(kSection, "widthSize", read.widthSize);
    read.levelPerMap = config.GetInt(kSection, "LevelPerMap", read.levelPerMap);
    read.mapNumber = config.GetInt(kSection, "MapNumber", read.mapNumber);
    return read;
}

}  // namespace tp
