// A few building blocks for the sound effects: a mono buffer of samples in
// -1..1 at 44.1 kHz, bell-like and woody tones, filtered noise, and the
// finishing steps (fades against clicks, normalising the peak).
#pragma once

#include <cstdint>
#include <vector>

namespace tp::sound {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

// A buffer `seconds` long, silent.
Samples Silence(double seconds);

// A struck tone: partials at whole multiples of `hz` (plus one slightly
// inharmonic one for a bell's shimmer), each decaying faster the higher it is.
struct Chime {
    double hz = 440;
    double start = 0;  // seconds into the buffer
    double gain = 1;
    double decay = 0.3;     // seconds for the fundamental to fall to 1/e
    double attack = 0.004;  // seconds
    double brightness = 1;  // scales the upper partials
};
void AddChime(Samples& out, const Chime& chime);

// A damped knock: two short resonances, like a tap on wood.
void AddKnock(Samples& out, double start, double hz, double gain, double decay);

// Noise through a band-pass filter whose centre glides from `fromHz` to
// `toHz`, shaped by a rise of `attack` seconds and an exponential fall.
struct Swish {
    double start = 0;
    double length = 0.1;
    double fromHz = 1000;
    double toHz = 3000;
    double q = 1.2;
    double gain = 1;
    double attack = 0.01;
    double decay = 0.03;  // seconds to 1/e after the attack
    bool smooth = false;  // a rounded rise and fall over the whole length instead
    std::uint64_t seed = 1;
};
void AddSwish(Samples& out, const Swish& swish);

// Fades the sound in over its first 2 ms and out over its last fifth (at
// most 0.4 s), so that it starts without a click and its tail dies away
// instead of stopping; then scales it so that its peak sits at `dbfs`.
void Finish(Samples& out, double dbfs);

// Note frequencies of the game's one tonal family (C major).
double NoteHz(int semitonesFromA4);

}  // namespace tp::sound
