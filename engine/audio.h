#pragma once
// Our own mixer: 32 voices with priority, per-sound gain and pitch, looping, master gain.
// The platform's audio device only pulls samples; silent runs advance it by frames so that
// is-playing behaves the same everywhere.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources.h"

namespace engine {

// Not thread-safe: a platform that mixes from the audio device's own thread must hold the
// device lock (SDL_LockAudioDevice) around every other call.
class mixer {
public:
    static constexpr int rate = 44100;
    static constexpr int voices = 32;

    // Plays a sound by name (or a sound_def); returns a voice handle, or -1 when not played
    // (unknown sound, or all voices busy with higher priority).
    int play(std::string_view name, int priority, bool loop, double gain = -1, double pitch = -1);
    int play(const sound_def* s, int priority, bool loop, double gain = -1, double pitch = -1);
    bool is_playing(std::string_view name) const;
    void stop(std::string_view name);
    void stop_all();
    // Per-sound gain (0..1) and pitch (0.01..64), kept for later plays and applied to playing
    // voices. A gain or pitch given to play() is for that voice only.
    void set_gain(std::string_view name, double g);
    void set_pitch(std::string_view name, double p);
    double gain(std::string_view name) const;
    double pitch(std::string_view name) const;
    void set_master_gain(double g);  // clamped to 0..1
    double master_gain() const { return master_; }
    // Muted: voices advance exactly as when heard, mix() gives silence. Each sound's samples
    // are synthesised once, by the first mix() that needs them; advance() never makes any.
    void set_muted(bool m) { muted_ = m; }

    // Silent advance by a number of output samples (headless: rate / 60 per frame).
    void advance(int samples);
    // Mixes `frames` stereo frames into `out` (interleaved float) and advances.
    void mix(float* out, int frames);

    // Test visibility: names of the sounds playing now.
    std::vector<std::string> playing() const;

private:
    struct voice {
        const sound_def* def = nullptr;
        const std::vector<float>* pcm = nullptr;
        double pos = 0;  // in source samples
        int priority = 0;
        bool loop = false;
        bool active = false;
        double gain = 1, pitch = 1;
        std::uint64_t started = 0;
    };
    voice v_[voices];
    int playing_ = 0;                     // active voices...
    std::uint8_t sounding_[voices] = {};  // ...and their slots
    void recount();
    std::uint64_t counter_ = 0;
    double master_ = 1;
    bool muted_ = false;
    std::unordered_map<std::string, double> gain_, pitch_;
    mutable std::unordered_map<std::string, std::vector<float>> pcm_cache_;
    const std::vector<float>& pcm_of(const sound_def* s) const;
};

}  // namespace engine
