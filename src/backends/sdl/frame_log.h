// For the benchmarks: when THREEPEAKS_FRAME_LOG names a file, every turn of the
// window's loop that ran a frame is written to it as a line "BEGIN END", in
// seconds of the system's monotonic clock, so that a benchmark driving the
// window from outside can find the longest frame after each of its touches.
#pragma once

#include <chrono>
#include <cstdio>

namespace tp {

class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool Enabled() const { return m_file != nullptr; }
    void Write(std::chrono::steady_clock::time_point begin,
               std::chrono::steady_clock::time_point end);

private:
    std::FILE* m_file = nullptr;
};

}  // namespace tp
