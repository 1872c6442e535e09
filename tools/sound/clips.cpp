// The recipes of the twelve effects and the match chime's seven higher steps.
// They share one tonal family: the chimes are notes of C major, the woody
// knocks sit near its tonic, and the paper sounds are noise filtered into the
// same bright register.
#include "clips.h"

namespace tp::sound {
namespace {

// Notes as semitones from A4.
constexpr int kE4 = -5, kG4 = -2, kC5 = 3, kE5 = 7, kG5 = 10, kC6 = 15, kE6 = 19, kG6 = 22,
              kC7 = 27;

Samples Finished(Samples samples) {
    Finish(samples, kPeakDbfs);
    return samples;
}

// 0: the cards riffling as they are gathered: a quick run of paper flicks.
Samples SortCards() {
    Samples out = Silence(0.36);
    constexpr int kFlicks = 14;
    double t = 0.004;
    for (int i = 0; i < kFlicks; ++i) {
        Swish flick;
        flick.start = t;
        flick.length = 0.026;
        flick.fromHz = 4200 - 90.0 * i;
        flick.toHz = 2200;
        flick.q = 1.6;
        flick.gain = 0.75 + 0.25 * ((i * 7) % 5) / 4.0;
        flick.attack = 0.0015;
        flick.decay = 0.006;
        flick.seed = 100 + static_cast<std::uint64_t>(i);
        AddSwish(out, flick);
        t += 0.0235 - 0.0004 * i;  // the riffle speeds up a little
    }
    return Finished(out);
}

// 1: a soft low "no": two woody knocks, the second lower (A3, then E3).
Samples Wrong() {
    Samples out = Silence(0.34);
    AddKnock(out, 0, NoteHz(kE4) / 1.5, 1, 0.05);
    AddKnock(out, 0.09, NoteHz(kE4) / 2, 0.8, 0.055);
    return Finished(out);
}

// 2: the win: a four-note major arpeggio C E G C, the last note ringing on.
Samples WinGame() {
    Samples out = Silence(2.2);
    const int notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) {
        Chime c;
        c.hz = NoteHz(notes[i]);
        c.start = 0.13 * i;
        c.gain = i == 3 ? 1 : 0.8;
        c.decay = i == 3 ? 0.55 : 0.35;
        AddChime(out, c);
    }
    // A quiet chord under the last note fills it out.
    for (int note : {kC5, kE5, kG5}) {
        Chime c;
        c.hz = NoteHz(note);
        c.start = 0.39;
        c.gain = 0.22;
        c.decay = 0.5;
        c.attack = 0.03;
        c.brightness = 0.4;
        AddChime(out, c);
    }
    return Finished(out);
}

// 3: the loss: a gentle falling minor third, G down to E, soft and dark.
Samples LoseGame() {
    Samples out = Silence(1.6);
    Chime first;
    first.hz = NoteHz(kG4);
    first.decay = 0.3;
    first.attack = 0.02;
    first.brightness = 0.35;
    AddChime(out, first);
    Chime second = first;
    second.hz = NoteHz(kE4);
    second.start = 0.38;
    second.decay = 0.4;
    AddChime(out, second);
    return Finished(out);
}

// 4: a button: a soft wooden click.
Samples Button() {
    Samples out = Silence(0.06);
    AddKnock(out, 0, NoteHz(kC6) * 1.0, 1, 0.007);
    Swish tick;
    tick.length = 0.01;
    tick.fromHz = 3000;
    tick.toHz = 2500;
    tick.gain = 0.5;
    tick.attack = 0.0005;
    tick.decay = 0.0015;
    tick.seed = 4;
    AddSwish(out, tick);
    return Finished(out);
}

// 5: the deal finishing by itself: a quick rising sparkle.
Samples AutoWin() {
    Samples out = Silence(0.38);
    const int notes[] = {kC6, kE6, kG6, kC7};
    for (int i = 0; i < 4; ++i) {
        Chime c;
        c.hz = NoteHz(notes[i]);
        c.start = 0.045 * i;
        c.gain = 0.7 + 0.1 * i;
        c.decay = 0.07;
        c.brightness = 0.6;
        AddChime(out, c);
    }
    return Finished(out);
}

// 6: a hint: one soft high ping.
Samples ShowHint() {
    Samples out = Silence(0.32);
    Chime c;
    c.hz = NoteHz(kE6);
    c.decay = 0.075;
    c.attack = 0.006;
    c.brightness = 0.5;
    AddChime(out, c);
    return Finished(out);
}

// 7: a row cleared: a shimmering chord, its notes a moment apart.
Samples RowClear() {
    Samples out = Silence(0.38);
    const int notes[] = {kG5, kC6, kE6};
    for (int i = 0; i < 3; ++i) {
        Chime c;
        c.hz = NoteHz(notes[i]);
        c.start = 0.018 * i;
        c.gain = 0.8;
        c.decay = 0.085;
        AddChime(out, c);
    }
    return Finished(out);
}

// 8: a card turning over: a paper flick.
Samples FlipCard() {
    Samples out = Silence(0.08);
    Swish flick;
    flick.length = 0.075;
    flick.fromHz = 5200;
    flick.toHz = 1600;
    flick.q = 1.1;
    flick.attack = 0.002;
    flick.decay = 0.014;
    flick.seed = 8;
    AddSwish(out, flick);
    return Finished(out);
}

// 9: a card drawn from the stock: a short swish. The game stops the player
// 0.1 s after starting it, so the swish is over by then.
Samples SwapCard() {
    Samples out = Silence(0.092);
    Swish swish;
    swish.length = 0.092;
    swish.fromHz = 900;
    swish.toHz = 3600;
    swish.q = 0.9;
    swish.smooth = true;
    swish.seed = 9;
    AddSwish(out, swish);
    return Finished(out);
}

// 10: a card played onto the waste: a bright two-note chime, rising a fourth.
// Each later play of a run rings it one note higher up the C major scale
// (clips 12 to 18), the interval staying a fourth of the scale.
Samples MatchChime(int step) {
    // C major from G5 up, in semitones from A4.
    constexpr int kScale[] = {10, 12, 14, 15, 17, 19, 20, 22, 24, 26, 27};
    Samples out = Silence(0.36);
    Chime low;
    low.hz = NoteHz(kScale[step]);
    low.decay = 0.08;
    low.gain = 0.75;
    AddChime(out, low);
    Chime high;
    high.hz = NoteHz(kScale[step + 3]);
    high.start = 0.07;
    high.decay = 0.09;
    AddChime(out, high);
    return Finished(out);
}

Samples MatchSuccess() {
    return MatchChime(0);
}

// 11: a card that cannot be played: two dull taps.
Samples FailCard() {
    Samples out = Silence(0.2);
    AddKnock(out, 0, NoteHz(kC5) / 2, 1, 0.022);
    AddKnock(out, 0.085, NoteHz(kC5) / 2 * 0.94, 0.75, 0.022);
    return Finished(out);
}

}  // namespace

std::vector<Clip> AllClips() {
    return {
        {"sort_card", SortCards()},
        {"wrong", Wrong()},
        {"win_game", WinGame()},
        {"lose_game", LoseGame()},
        {"button", Button()},
        {"auto_win", AutoWin()},
        {"show_hint", ShowHint()},
        {"row_clear", RowClear()},
        {"flip_card", FlipCard()},
        {"swap_card", SwapCard()},
        {"match_success", MatchSuccess()},
        {"fail_card", FailCard()},
        {"match_step_1", MatchChime(1)},
        {"match_step_2", MatchChime(2)},
        {"match_step_3", MatchChime(3)},
        {"match_step_4", MatchChime(4)},
        {"match_step_5", MatchChime(5)},
        {"match_step_6", MatchChime(6)},
        {"match_step_7", MatchChime(7)},
    };
}

}  // namespace tp::sound
