// The device's screen: its size in pixels and the orientation it may take.
#pragma once

#include <string_view>

namespace tp {

enum class OrientationLock { Portrait, LandscapeLeft, Auto };

std::string_view OrientationLockName(OrientationLock lock);  // "portrait", "landscape", "auto"

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual ScreenSize Size() = 0;
    virtual void SetOrientationLock(OrientationLock lock) = 0;
    virtual OrientationLock GetOrientationLock() = 0;
};

}  // namespace tp
