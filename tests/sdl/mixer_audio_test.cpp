// Sound through SDL2_mixer on SDL's dummy and disk audio drivers: players play,
// loop and stop their own sounds only; the master volume reaches the output; a
// missing device or clip leaves the game silent, never broken; a quiet device
// rests and wakes for the next sound without losing any of it.
#include "backends/sdl/mixer_audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "sdl_test_support.h"

namespace tp {
namespace {

// A 16-bit mono WAV of a 440 Hz tone.
void WriteTone(const std::string& path, double seconds) {
    const int rate = 44100;
    // Rounded down to whole samples: 0.05 s gives 2205 samples, so 4410 bytes of sound at two
    // bytes each.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write a value's bytes as they lie in memory. WAV fields are little-endian, so
    // the file is right on a little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make the 36. The 0.05 s tone writes 36 + 4410 = 4446.
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(samples * 2);
    // The peak of 12000 stays well inside 16 bits. A negative sample goes through the signed type
    // first, so that its two's complement bits reach the file.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
}

// The scratch folder is a member, so it outlives each MixerAudio a test body makes, and the clips
// and output files stay there until the test is over.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver's name when audio is opened, so it has to be set before a test
        // makes its MixerAudio. The dummy driver needs no sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteTone(m_sounds.File("short.wav"), 0.05);
        // Entry 0 is the one good clip, entry 1 names a file that is not written, and entry 2 is a
        // number where a name belongs. The tests refer to them by these positions.
        std::ofstream(m_sounds.File("sounds.json")) << R"({"clips": ["short.wav", "gone.wav", 7]})";
    }
    // The environment belongs to the whole process, so a test that chose the disk driver or an
    // unknown one must not pass its choice on.
    void TearDown() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static void Wait(int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    testing::ScratchFolder m_sounds;
};

TEST_F(MixerAudioTest, ClipsAreReadInTableOrderAndBadEntriesStaySilent) {
    MixerAudio audio(m_sounds.Path());
    ASSERT_FALSE(audio.Silent());
    // Bad entries are counted too. If they were dropped, the clips after them would move to other
    // numbers.
    EXPECT_EQ(audio.ClipCount(), 3);
    EXPECT_NE(audio.Clip(0), nullptr);
    EXPECT_EQ(audio.Clip(1), nullptr);  // no such file
    EXPECT_EQ(audio.Clip(2), nullptr);  // not a file name
    EXPECT_EQ(audio.Clip(3), nullptr);
    EXPECT_EQ(audio.Clip(-1), nullptr);
    AudioPlayer& player = audio.CreatePlayer();
    // Each bad number is tried both ways a player can start a sound, as a one-shot and as its set
    // clip. Clip 0 is left out because it would really play.
    for (const int clip : {1, 2, 3, -1}) {
        player.PlayOneShot(clip);
        player.SetClip(clip);
        player.Play();
    }
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(MixerAudioTest, PlayersPlayLoopAndStopTheirOwnSounds) {
    MixerAudio audio(m_sounds.Path());
    AudioPlayer& effects = audio.CreatePlayer();
    AudioPlayer& losing = audio.CreatePlayer();

    effects.PlayOneShot(0);
    effects.PlayOneShot(0);  // over the first
    losing.SetClip(0);
    losing.Play();
    // From here to the wait, the checks count on running within the 0.05 s that the clips sound.
    EXPECT_TRUE(effects.IsPlaying());
    EXPECT_TRUE(losing.IsPlaying());
    effects.Stop();
    EXPECT_FALSE(effects.IsPlaying()) << "a stop ends the one-shots too";
    EXPECT_TRUE(losing.IsPlaying()) << "and only the player's own";

    effects.SetClip(0);
    effects.SetLoop(true);
    effects.Play();
    // Eight lengths of the clip: the player without a loop has run out by itself, and the other
    // can still be playing only because it loops.
    Wait(400);  // the clip lasts 0.05 s
    EXPECT_FALSE(losing.IsPlaying());
    EXPECT_TRUE(effects.IsPlaying()) << "looping";
    effects.Stop();
    EXPECT_FALSE(effects.IsPlaying());

    audio.ReleasePlayers();
    // The earlier players are gone with the release, so their references are not used again. A new
    // player must start quiet and still be able to sound.
    AudioPlayer& fresh = audio.CreatePlayer();
    EXPECT_FALSE(fresh.IsPlaying());
    fresh.PlayOneShot(0);
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(MixerAudioTest, MasterVolumeIsKeptBetweenSilenceAndFull) {
    MixerAudio audio(m_sounds.Path());
    // Values outside 0 to 1 go to the nearer end. NaN has a case of its own because it compares
    // false with every number, so a plain clamp can let it through; here it must mean silence.
    const struct {
        float set;
        float expected;
    } cases[] = {{0.5f, 0.5f}, {2, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        audio.SetMasterVolume(c.set);
        EXPECT_EQ(audio.MasterVolume(), c.expected);
        // Mix_MasterVolume(-1) asks for the volume without changing it. With a MIX_MAX_VOLUME of
        // 128, a volume of 0.5 must read as 64.
        EXPECT_EQ(Mix_MasterVolume(-1), static_cast<int>(std::lround(c.expected * MIX_MAX_VOLUME)));
    }
}

TEST_F(MixerAudioTest, MasterVolumeReachesTheOutput) {
    for (const float volume : {0.0f, 1.0f}) {
        const std::string output = m_sounds.File("output.raw");
        // The disk driver writes the mixed sound to the named file instead of playing it, so the
        // test can look at what would have been heard.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        {
            // The inner scope closes the device before the file is read. The volume is set before
            // the sound starts, so that no sample gets out at another volume.
            MixerAudio audio(m_sounds.Path());
            ASSERT_FALSE(audio.Silent());
            audio.SetMasterVolume(volume);
            audio.CreatePlayer().PlayOneShot(0);
            Wait(200);
        }
        std::ifstream file(output, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        // An empty file would otherwise pass for silence in the case of volume 0.
        ASSERT_FALSE(bytes.empty());
        const bool heard = std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
        EXPECT_EQ(heard, volume > 0) << "volume " << volume;
    }
}

TEST_F(MixerAudioTest, WithoutADeviceOrClipsTheGameRunsSilent) {
    // SDL knows no driver of this name, so the device cannot be opened.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MixerAudio audio(m_sounds.Path());
        EXPECT_TRUE(audio.Silent());
        AudioPlayer& player = audio.CreatePlayer();
        player.PlayOneShot(0);
        player.SetClip(0);
        player.Play();
        EXPECT_FALSE(player.IsPlaying());
        player.Stop();
        audio.SetMasterVolume(0.25f);
        // The volume is remembered even with no device to apply it to.
        EXPECT_EQ(audio.MasterVolume(), 0.25f);
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::ScratchFolder empty;
    MixerAudio audio(empty.Path());
    // Silent() tells of the device, not of the clips: the device opens here although the folder
    // has no table.
    EXPECT_FALSE(audio.Silent());
    EXPECT_EQ(audio.ClipCount(), 0);
    audio.CreatePlayer().PlayOneShot(0);
}

// A quiet game closes its device; the sound that opens it again plays from
// its first sample to its last, and the players keep their own channels.
TEST_F(MixerAudioTest, AQuietDeviceRestsAndTheSoundThatWakesItPlaysWhole) {
    const std::string output = m_sounds.File("woken.raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::vector<char> clip;
    {
        // With a rest delay of zero, RestWhenQuiet can close the device as soon as nothing plays,
        // without a wait.
        MixerAudio audio(m_sounds.Path(), std::chrono::milliseconds(0));
        ASSERT_FALSE(audio.Silent());
        const Mix_Chunk& chunk = *audio.Clip(0);
        // Copied now, because the decoded clip is let go when the device rests.
        clip.assign(chunk.abuf, chunk.abuf + chunk.alen);
        AudioPlayer& effects = audio.CreatePlayer();
        audio.RestWhenQuiet();
        ASSERT_TRUE(audio.Resting());
        EXPECT_FALSE(audio.SecondsUntilRest());
        AudioPlayer& music = audio.CreatePlayer();  // made while resting
        EXPECT_FALSE(effects.IsPlaying());
        effects.Stop();

        effects.PlayOneShot(0);  // opens the device (and a new output file)
        EXPECT_FALSE(audio.Resting());
        EXPECT_TRUE(effects.IsPlaying());
        music.SetClip(0);
        music.SetLoop(true);
        music.Play();
        Wait(300);  // the clip lasts 0.05 s
        // The one-shot has ended by now, so the loop alone must keep the device open.
        audio.RestWhenQuiet();
        EXPECT_FALSE(audio.Resting()) << "a looping sound plays on";
        EXPECT_FALSE(effects.IsPlaying());
        effects.PlayOneShot(0);
        EXPECT_TRUE(effects.IsPlaying()) << "its one-shot channels, grouped again";
        effects.Stop();
        EXPECT_TRUE(music.IsPlaying()) << "a stop ends the player's own sounds only";
        music.Stop();
        audio.RestWhenQuiet();
        EXPECT_TRUE(audio.Resting());
        // The players are released while the device is closed, which must work as well as with an
        // open one.
        audio.ReleasePlayers();
    }
    std::ifstream file(output, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    // A search for an empty clip succeeds at the start of any output that has bytes, and would
    // prove nothing.
    ASSERT_FALSE(clip.empty());
    // The samples must match byte for byte, so a clip that lost its beginning while the device
    // opened is not found.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), clip.begin(), clip.end()), bytes.end())
        << "the first sound after a rest plays whole";
}

// Only the sounds of the moment are held as samples: a clip is decoded when it
// first plays, and plays whole; it goes when the device rests, and the next
// play decodes it again, whole again.
TEST_F(MixerAudioTest, AClipIsDecodedWhenFirstPlayedAndLetGoWhenTheDeviceRests) {
    const std::string output = m_sounds.File("played.raw");
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Reads the output anew at each call. It is called only once the device has closed, by a rest
    // or by the end of the MixerAudio, so the file is complete.
    const auto heardWhole = [&](const std::vector<char>& clip) {
        std::ifstream file(output, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        return std::search(bytes.begin(), bytes.end(), clip.begin(), clip.end()) != bytes.end();
    };
    std::vector<char> clip;
    {
        MixerAudio audio(m_sounds.Path(), std::chrono::milliseconds(0));
        ASSERT_FALSE(audio.Silent());
        EXPECT_EQ(audio.DecodedClipCount(), 0) << "nothing decoded before it plays";
        {
            // The clip as the device's format gives it.
            const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
                Mix_LoadWAV(m_sounds.File("short.wav").c_str()), Mix_FreeChunk);
            // Loaded by SDL_mixer itself, apart from the audio under test, so the count of decoded
            // clips is not touched. Mix_LoadWAV converts to the open device's format, so the
            // device must be open here.
            ASSERT_TRUE(chunk);
            clip.assign(chunk->abuf, chunk->abuf + chunk->alen);
        }
        AudioPlayer& effects = audio.CreatePlayer();
        effects.PlayOneShot(0);
        EXPECT_EQ(audio.DecodedClipCount(), 1);
        Wait(300);  // the clip lasts 0.05 s
        audio.RestWhenQuiet();
        ASSERT_TRUE(audio.Resting());
        EXPECT_EQ(audio.DecodedClipCount(), 0) << "let go with the device";
        EXPECT_TRUE(heardWhole(clip)) << "the first play, decoded as it started";

        effects.PlayOneShot(1);  // no such file
        EXPECT_TRUE(audio.Resting()) << "a clip that cannot be read wakes nothing";
        // Opening the device starts the output file afresh, so the last check can find only this
        // second play, not the first.
        effects.PlayOneShot(0);
        EXPECT_EQ(audio.DecodedClipCount(), 1);
        Wait(300);
    }
    EXPECT_TRUE(heardWhole(clip)) << "decoded again after the rest";
}

TEST_F(MixerAudioTest, TheDeviceStaysOpenUntilTheGameHasBeenQuietForTheRestDelay) {
    // Neither case may rest: without a delay the device stays open for good, and an hour has not
    // passed when RestWhenQuiet is called.
    const struct {
        std::optional<MixerAudio::Clock::duration> restAfter;
        bool rests;
    } cases[] = {{std::nullopt, false}, {std::chrono::hours(1), false}};
    for (const auto& c : cases) {
        MixerAudio audio(m_sounds.Path(), c.restAfter);
        audio.CreatePlayer().PlayOneShot(0);
        audio.RestWhenQuiet();
        EXPECT_EQ(audio.Resting(), c.rests);
        const auto left = audio.SecondsUntilRest();
        EXPECT_EQ(left.has_value(), c.restAfter.has_value());
        if (left) {
            // Of the 3600 s, 100 are allowed for a slow machine.
            EXPECT_GT(*left, 3500);
        }
    }
}

// The game's own clips are compressed: each decodes, in the table's order, to
// as long a sound as the master it was made from.
TEST_F(MixerAudioTest, TheGamesCompressedClipsDecodeToTheirMastersLength) {
#ifndef TP_GAME_SOUNDS_DIR
    GTEST_SKIP() << "this build makes no sounds";
#else
    const std::string masters = TP_SOUND_MASTERS_DIR;
    std::ifstream list(masters + "/sounds.json");
    const std::string text{std::istreambuf_iterator<char>(list), std::istreambuf_iterator<char>()};
    MixerAudio audio(TP_GAME_SOUNDS_DIR);
    ASSERT_FALSE(audio.Silent());
    ASSERT_EQ(audio.ClipCount(), 19);  // twelve effects, the match chime in seven steps more
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 when no device is open, and the format is needed to turn bytes into
    // seconds: 44100 Hz, two channels and 16 bits would make 176400 bytes a second.
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    const double bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8.0;
    for (int clip = 0; clip < audio.ClipCount(); ++clip) {
        const std::string prefix = std::to_string(clip) + "_";
        // The quote in front keeps clip 1 from matching inside "11_". The table is searched as
        // plain text, not parsed.
        const std::size_t at = text.find("\"" + prefix);
        ASSERT_NE(at, std::string::npos) << clip;
        // The name lies between the quotes: with the opening one at 10 and the closing one at 18,
        // it starts at 11 and is 18 - 10 - 1 = 7 characters long.
        const std::string wav = text.substr(at + 1, text.find('"', at + 1) - at - 1);
        // The 44 bytes are the header of a plain WAV. The length below holds for masters in mono,
        // 16 bits, at 44100 Hz.
        const auto masterBytes = std::filesystem::file_size(masters + "/" + wav) - 44;
        const double masterSeconds = static_cast<double>(masterBytes) / (44100 * 2);
        ASSERT_NE(audio.Clip(clip), nullptr) << wav;
        const double seconds = audio.Clip(clip)->alen / bytesPerSecond;
        // Within 5 ms, about 220 samples at 44100 Hz, so a small difference in length from the
        // compression passes.
        EXPECT_NEAR(seconds, masterSeconds, 0.005) << wav;
    }
#endif
}

}  // namespace
}  // namespace tp
