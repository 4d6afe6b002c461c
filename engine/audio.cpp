/*
 * Plays sounds on a fixed table of voices. play() claims a slot, then mix() renders the voices or
 * advance() moves them along in silence; both wrap loops and free voices that have ended. Code
 * that starts or ends voices must bring the short list of sounding slots up to date, because
 * is_playing() trusts it. Gain and pitch set by name are remembered for later plays, and samples
 * are cached by name.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double clamp_gain(double g) {
    if (!(g >= 0)) return 0;  // NaN too
    return g > 1 ? 1 : g;
}

double clamp_pitch(double p) {
    if (!(p >= 0.01)) return 0.01;  // a near-zero pull still plays, very slowly
    return p > 64 ? 64 : p;         // and an absurd one cannot overflow the play position
}

// Length of a sound in samples: its stated duration, so that silent runs keep it exactly.
double length_of(const sound_def* s) {
    // Rounded to the nearest sample: half a second gives 22050. The minimum of one keeps the
    // wrapping by fmod and the read of the first sample valid.
    double n = std::floor(s->seconds * mixer::rate + 0.5);
    return n < 1 ? 1 : n;
}

}  // namespace

const std::vector<float>& mixer::pcm_of(const sound_def* s) const {
    auto it = pcm_cache_.find(s->name);
    if (it != pcm_cache_.end()) return it->second;
    std::vector<float> pcm;
    if (s->synth) s->synth(pcm, rate);
    // Pads with silence or cuts, so mix() ends a sound at the same length that advance() uses.
    pcm.resize(static_cast<std::size_t>(length_of(s)), 0.0f);  // the duration is what counts
    for (float& x : pcm)
        if (!std::isfinite(x)) x = 0;
    // Voices keep pointers to these vectors. An unordered_map does not move its elements when it
    // grows, and nothing here erases them, so the pointers stay good.
    return pcm_cache_.emplace(s->name, std::move(pcm)).first->second;
}

int mixer::play(std::string_view name, int priority, bool loop, double gain, double pitch) {
    return play(find_sound(name), priority, loop, gain, pitch);
}

int mixer::play(const sound_def* s, int priority, bool loop, double gain, double pitch) {
    if (!s) return -1;
    int slot = -1;
    for (int i = 0; i < voices; ++i)
        if (!v_[i].active) {
            slot = i;
            break;
        }
    if (slot < 0) {
        // All busy: the lowest priority gives way (the oldest of equals), unless the new sound
        // ranks below it.
        int low = 0;
        for (int i = 1; i < voices; ++i)
            if (v_[i].priority < v_[low].priority ||
                (v_[i].priority == v_[low].priority && v_[i].started < v_[low].started))
                low = i;
        // Equal rank still wins the slot: with all voices at priority 5, a new 5 replaces the
        // oldest.
        if (priority < v_[low].priority) return -1;
        slot = low;
    }
    voice& v = v_[slot];
    v = voice{};
    v.def = s;
    // Samples are made on the first mix that needs them, so silent runs never make any.
    v.pcm = nullptr;
    v.priority = priority;
    v.loop = loop;
    v.active = true;
    // A negative value, the default, means the one remembered for this name; zero is a real,
    // silent gain.
    v.gain = gain >= 0 ? clamp_gain(gain) : this->gain(s->name);
    v.pitch = pitch >= 0 ? clamp_pitch(pitch) : this->pitch(s->name);
    v.started = ++counter_;
    recount();
    return slot;
}

// Packs the active slots into the front of sounding_. A stale list would lead is_playing() to a
// cleared voice, whose def is null.
void mixer::recount() {
    playing_ = 0;
    for (int i = 0; i < voices; ++i)
        if (v_[i].active) sounding_[playing_++] = static_cast<std::uint8_t>(i);
}

bool mixer::is_playing(std::string_view name) const {
    // Asked every frame by many pieces: only the voices that sound are looked at.
    for (int k = 0; k < playing_; ++k)
        if (v_[sounding_[k]].def->name == name) return true;
    return false;
}

void mixer::stop(std::string_view name) {
    for (voice& v : v_)
        if (v.active && v.def->name == name) v = voice{};
    recount();
}

void mixer::stop_all() {
    for (voice& v : v_) v = voice{};
    playing_ = 0;
}

void mixer::set_gain(std::string_view name, double g) {
    // Clamped before it is stored, so gain() returns what is really used. Voices already sounding
    // take it too, even those given their own gain by play().
    g = clamp_gain(g);
    gain_[std::string(name)] = g;
    for (voice& v : v_)
        if (v.active && v.def->name == name) v.gain = g;
}

void mixer::set_pitch(std::string_view name, double p) {
    p = clamp_pitch(p);
    pitch_[std::string(name)] = p;
    for (voice& v : v_)
        if (v.active && v.def->name == name) v.pitch = p;
}

double mixer::gain(std::string_view name) const {
    auto it = gain_.find(std::string(name));
    return it == gain_.end() ? 1.0 : it->second;
}

double mixer::pitch(std::string_view name) const {
    auto it = pitch_.find(std::string(name));
    return it == pitch_.end() ? 1.0 : it->second;
}

void mixer::set_master_gain(double g) { master_ = clamp_gain(g); }

void mixer::advance(int samples) {
    if (samples <= 0) return;
    for (voice& v : v_) {
        if (!v.active) continue;
        const double len = length_of(v.def);
        // Positions count source samples: 735 output samples at pitch 2 move 1470.
        v.pos += samples * v.pitch;
        if (v.pos >= len) {
            if (v.loop)
                v.pos = std::fmod(v.pos, len);
            else
                v = voice{};
        }
    }
    recount();
}

void mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    if (muted_) {
        // The buffer is already silent; the voices still have to move on so that they end on time.
        advance(frames);
        return;
    }
    for (voice& v : v_) {
        if (!v.active) continue;
        if (!v.pcm) v.pcm = &pcm_of(v.def);
        const std::vector<float>& pcm = *v.pcm;
        const double len = static_cast<double>(pcm.size());
        const float g = static_cast<float>(v.gain * master_);
        double pos = v.pos;
        const double step = v.pitch;
        bool ended = false;
        for (int f = 0; f < frames; ++f) {
            // Tested before the read, so the index below stays inside the samples.
            if (pos >= len) {
                if (!v.loop) {
                    ended = true;
                    break;
                }
                pos = std::fmod(pos, len);
            }
            // Linear interpolation between neighbouring samples (the next wraps on a loop).
            std::size_t i = static_cast<std::size_t>(pos);
            double frac = pos - static_cast<double>(i);
            float a = pcm[i];
            // The last sample of a sound that does not loop blends towards silence.
            float b = i + 1 < pcm.size() ? pcm[i + 1] : (v.loop ? pcm[0] : 0.0f);
            float s = static_cast<float>(a + (b - a) * frac) * g;
            out[2 * f] += s;
            out[2 * f + 1] += s;
            pos += step;
        }
        // Frees a voice that reached its end on the last frame now, as advance() would, not on the
        // next call.
        if (ended || (!v.loop && pos >= len))
            v = voice{};
        else
            v.pos = pos >= len ? std::fmod(pos, len) : pos;
    }
    recount();
    // Clamped after all voices are summed: 0.8 and 0.7 make 1.5, which goes out as 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

std::vector<std::string> mixer::playing() const {
    std::vector<std::string> out;
    // A sound on several voices is listed once, at the place of its first slot.
    for (const voice& v : v_)
        if (v.active && std::find(out.begin(), out.end(), v.def->name) == out.end()) out.push_back(v.def->name);
    return out;
}

}  // namespace engine
