// Reads the local time through the C library, which knows the device's time
// zone and daylight saving; localtime_r because localtime shares one buffer.
#include "platform/system_clock.h"

#include <ctime>

namespace tp {

LocalDateTime SystemClock::Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return LocalDateTime{};
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace tp
