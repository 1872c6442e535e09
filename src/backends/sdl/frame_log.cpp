// The frame log of the benchmarks.
#include "backends/sdl/frame_log.h"

#include <cstdlib>

namespace tp {
namespace {

double Seconds(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

}  // namespace

FrameLog::FrameLog() {
    if (const char* path = std::getenv("THREEPEAKS_FRAME_LOG"); path && *path)
        m_file = std::fopen(path, "w");
}

FrameLog::~FrameLog() {
    if (m_file) std::fclose(m_file);
}

void FrameLog::Write(std::chrono::steady_clock::time_point begin,
                     std::chrono::steady_clock::time_point end) {
    if (!m_file) return;
    std::fprintf(m_file, "%.6f %.6f\n", Seconds(begin), Seconds(end));
    // Read while the game runs: each line whole as soon as it is written.
    std::fflush(m_file);
}

}  // namespace tp
