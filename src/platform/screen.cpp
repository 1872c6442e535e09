// The orientation locks' names, as the screen definitions and the driver write them.
#include "platform/screen.h"

namespace tp {

std::string_view OrientationLockName(OrientationLock lock) {
    switch (lock) {
        case OrientationLock::Portrait:
            return "portrait";
        case OrientationLock::LandscapeLeft:
            return "landscape";
        case OrientationLock::Auto:
            return "auto";
    }
    return "auto";
}

}  // namespace tp
