// The synthesis primitives.
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "common/random.h"

namespace tp::sound {
namespace {

constexpr double kPi = 3.14159265358979323846;

int SampleAt(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// A rise over `attack` seconds that starts and ends flat (half a cosine).
double Rise(double t, double attack) {
    if (attack <= 0 || t >= attack) return 1;
    return 0.5 - 0.5 * std::cos(kPi * t / attack);
}

// A band-pass biquad (the audio cookbook's constant 0 dB peak form) whose
// centre may move from sample to sample.
class BandPass {
public:
    double Step(double x, double hz, double q) {
        const double w = 2 * kPi * hz / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        const double y = b0 * x + b2 * m_x2 - a1 * m_y1 - a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

}  // namespace

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(SampleAt(seconds)), 0.0);
}

void AddChime(Samples& out, const Chime& chime) {
    struct Partial {
        double ratio;
        double gain;
        double decayScale;
    };
    // The 4.2 partial is what makes it a bell rather than an organ pipe.
    constexpr Partial kPartials[] = {{1, 1, 1}, {2, 0.32, 0.55}, {3, 0.12, 0.35}, {4.2, 0.06, 0.2}};
    const int begin = SampleAt(chime.start);
    for (int i = std::max(begin, 0); i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i - begin) / kSampleRate;
        double v = 0;
        for (const Partial& p : kPartials) {
            const double hz = chime.hz * p.ratio;
            if (hz > kSampleRate / 2.5) continue;
            const double g = p.ratio == 1 ? p.gain : p.gain * chime.brightness;
            v += g * std::exp(-t / (chime.decay * p.decayScale)) * std::sin(2 * kPi * hz * t);
        }
        out[static_cast<std::size_t>(i)] += chime.gain * Rise(t, chime.attack) * v;
    }
}

void AddKnock(Samples& out, double start, double hz, double gain, double decay) {
    const int begin = SampleAt(start);
    for (int i = std::max(begin, 0); i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i - begin) / kSampleRate;
        // The body's resonance and a brighter, quicker one from the surface.
        const double v = std::exp(-t / decay) * std::sin(2 * kPi * hz * t) +
                         0.45 * std::exp(-t / (decay * 0.4)) * std::sin(2 * kPi * hz * 2.37 * t);
        out[static_cast<std::size_t>(i)] += gain * Rise(t, 0.0008) * v;
    }
}

void AddSwish(Samples& out, const Swish& swish) {
    tools::Random random(swish.seed);
    BandPass filter;
    const int begin = SampleAt(swish.start);
    const int count = SampleAt(swish.length);
    for (int n = 0; n < count; ++n) {
        const int i = begin + n;
        if (i < 0 || i >= static_cast<int>(out.size())) continue;
        const double t = static_cast<double>(n) / kSampleRate;
        const double along = static_cast<double>(n) / count;
        // The centre glides on a log scale, as the ear hears pitch.
        const double hz = swish.fromHz * std::pow(swish.toHz / swish.fromHz, along);
        const double noise = random.Range(-1, 1);
        const double shaped = filter.Step(noise, hz, swish.q);
        const double envelope =
            swish.smooth ? std::pow(std::sin(kPi * along), 2)
                         : Rise(t, swish.attack) *
                               (t < swish.attack ? 1 : std::exp(-(t - swish.attack) / swish.decay));
        out[static_cast<std::size_t>(i)] += swish.gain * envelope * shaped;
    }
}

void Finish(Samples& out, double dbfs) {
    // Fades first, so that the peak is measured on what will be played.
    const double seconds = static_cast<double>(out.size()) / kSampleRate;
    const int in = std::min(SampleAt(0.002), static_cast<int>(out.size()));
    const int fade = std::min(SampleAt(std::min(0.2 * seconds, 0.4)), static_cast<int>(out.size()));
    for (int i = 0; i < in; ++i) out[static_cast<std::size_t>(i)] *= Rise(i, in);
    for (int i = 0; i < fade; ++i)
        out[out.size() - 1 - static_cast<std::size_t>(i)] *= Rise(i, fade);
    double peak = 0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    if (peak > 0) {
        const double scale = std::pow(10.0, dbfs / 20) / peak;
        for (double& v : out) v *= scale;
    }
}

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

}  // namespace tp::sound
