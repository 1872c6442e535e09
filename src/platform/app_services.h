// What the game asks of the application around it.
#pragma once

#include <string>
#include <string_view>

namespace tp {

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void Quit() = 0;
    virtual void ReloadFirstScene() = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual std::string PackageIdentifier() = 0;
    // A short buzz of the device, where it has one; nothing elsewhere.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};

}  // namespace tp
