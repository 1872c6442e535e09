// Sound output: players that each play one clip at a time, and the master
// volume. Clips are named by their index in the game's clip table.
#pragma once

namespace tp {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void PlayOneShot(int clip) = 0;  // plays over whatever is playing
    virtual void SetClip(int clip) = 0;      // the current clip, for Play
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;  // the current clip from its start
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // A new player; the service owns it for the whole run.
    virtual AudioPlayer& CreatePlayer() = 0;
    virtual void SetMasterVolume(float volume) = 0;  // 0 to 1
    virtual float MasterVolume() = 0;
};

}  // namespace tp
