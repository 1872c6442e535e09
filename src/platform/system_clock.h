// The device's clock as the real back ends read it: the local date and time.
#pragma once

#include "platform/clock.h"

namespace tp {

class SystemClock final : public Clock {
public:
    LocalDateTime Now() override;
};

}  // namespace tp
