// The RIFF/WAVE container: a 44-byte header and little-endian samples.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace tp::sound {
namespace {

// Assembles the whole file in memory and writes it in one call. The helpers append the low byte
// first by shifting, so the output is the same whatever the machine's byte order.
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const std::string& path, const Samples& samples) {
    constexpr std::uint16_t kChannels = 1, kBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts everything after this field: 4 + 24 + 8 bytes of headers, then the data. Ten samples
    // make 20 data bytes, so 56 here.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, kChannels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * kChannels * kBits / 8);
    Put16(out, kChannels * kBits / 8);
    Put16(out, kBits);
    out += "data";
    Put32(out, dataBytes);
    for (double v : samples) {
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767.
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Flushing first makes a late write error show in the result.
    return static_cast<bool>(file.flush());
}

}  // namespace tp::sound
