/*
 * Plays made-up sounds on the mixer and checks which voices hold, for how long, and what samples
 * come out. A test builds a definition, hands its address to play, then moves time with advance or
 * asks mix for stereo output. The two differ: advance runs durations down without making samples,
 * while mix needs them and so triggers synthesis. Definitions are passed by pointer, so each test
 * keeps them in scope while their voices play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

using engine::mixer;
using engine::sound_def;

namespace {

// Samples in one frame at 60 frames a second, so durations below can be counted in frames.
constexpr int frame_samples = mixer::rate / 60;

// Builds a sound whose samples all equal level, so a mixed value shows just the gains applied to
// it. The synth writes ten seconds whatever it is asked for, which leaves seconds alone to decide
// when the sound ends. synth_calls is kept as a pointer inside the lambda, so the counter must
// live as long as the definition is used.
sound_def make_sound(const std::string& name, double seconds, float level = 0.5f, int* synth_calls = nullptr) {
    sound_def d;
    d.name = name;
    d.seconds = seconds;
    d.synth = [level, synth_calls](std::vector<float>& out, int rate) {
        if (synth_calls) ++*synth_calls;
        out.assign(static_cast<std::size_t>(rate * 10), level);  // longer than asked: cut to the duration
    };
    return d;
}

struct Mixer : ::testing::Test {
    mixer m;
    void frames(int n) {
        for (int i = 0; i < n; ++i) m.advance(frame_samples);
    }
};

}  // namespace

TEST_F(Mixer, StealsOnlyFromEqualOrLowerPriority) {
    // Held by unique_ptr because the mixer gets raw addresses: growing the vector moves the
    // pointers, not the definitions.
    std::vector<std::unique_ptr<sound_def>> defs;
    for (int i = 0; i < mixer::voices; ++i) {
        defs.push_back(std::make_unique<sound_def>(make_sound("busy" + std::to_string(i), 10)));
        // Fills every voice: busy5 at priority 0, the rest at 2. No time passes in this test, so a
        // voice can only be lost by being taken.
        ASSERT_GE(m.play(defs.back().get(), i == 5 ? 0 : 2, false), 0);
    }
    sound_def low = make_sound("low", 1), mid = make_sound("mid", 1), high = make_sound("high", 1);
    // Below every priority but one: takes that lowest voice (priority 0 of "busy5").
    EXPECT_GE(m.play(&mid, 1, false), 0);
    EXPECT_TRUE(m.is_playing("mid"));
    EXPECT_FALSE(m.is_playing("busy5"));
    // Now the lowest is "mid" at 1: a priority 0 sound is not played.
    EXPECT_EQ(m.play(&low, 0, false), -1);
    EXPECT_FALSE(m.is_playing("low"));
    // Equal priority takes the voice.
    EXPECT_GE(m.play(&low, 1, false), 0);
    EXPECT_TRUE(m.is_playing("low"));
    EXPECT_FALSE(m.is_playing("mid"));
    // Among equals the oldest gives way.
    EXPECT_GE(m.play(&high, 2, false), 0);
    EXPECT_FALSE(m.is_playing("low"));  // "low" (1) was the lowest
    EXPECT_GE(m.play(&mid, 2, false), 0);
    // With "low" gone all voices stand at 2, and busy0 was started first; "high" is the newest and
    // stays.
    EXPECT_FALSE(m.is_playing("busy0"));  // then the oldest of the 2s
    EXPECT_TRUE(m.is_playing("busy1"));
    EXPECT_EQ(m.playing().size(), static_cast<std::size_t>(mixer::voices));
}

// Duration must run the same when nothing can be heard, so the loop repeats the check plain (0),
// muted (1) and with master gain 0 (2). The sound is there after frame 64 and gone after frame 65.
TEST_F(Mixer, IsPlayingFollowsTheDurationSilently) {
    sound_def s = make_sound("aregalo", 65.0 / 60.0);  // 65 frames
    for (int setup = 0; setup < 3; ++setup) {
        m.stop_all();
        m.set_muted(setup == 1);
        m.set_master_gain(setup == 2 ? 0 : 1);
        ASSERT_GE(m.play(&s, 1, false), 0);
        frames(64);
        EXPECT_TRUE(m.is_playing("aregalo")) << setup;
        frames(1);
        EXPECT_FALSE(m.is_playing("aregalo")) << setup;
    }
    m.set_muted(false);
    sound_def loop = make_sound("music", 0.5);
    ASSERT_GE(m.play(&loop, 0, true), 0);
    // 600 frames are ten seconds, twenty passes of the half-second loop, so only stop ends it.
    frames(600);
    EXPECT_TRUE(m.is_playing("music"));
    m.stop("music");
    EXPECT_FALSE(m.is_playing("music"));
}

TEST_F(Mixer, PitchChangesDurationAndIsClamped) {
    sound_def s = make_sound("spring", 1.0);
    m.set_pitch("spring", 0);
    EXPECT_DOUBLE_EQ(m.pitch("spring"), 0.01);
    m.set_pitch("spring", -3);
    EXPECT_DOUBLE_EQ(m.pitch("spring"), 0.01);
    ASSERT_GE(m.play(&s, 0, false), 0);
    frames(60 * 60);  // a minute: a 1 s sound at pitch 0.01 lasts 100 s
    EXPECT_TRUE(m.is_playing("spring"));
    m.set_pitch("spring", 2);  // applied to the playing voice too
    frames(1);
    m.stop_all();

    // One second at pitch 2 lasts 30 frames; the checks at 29 and 31 stand on either side of that
    // end.
    ASSERT_GE(m.play(&s, 0, false), 0);  // later plays keep the per-sound pitch 2
    frames(29);
    EXPECT_TRUE(m.is_playing("spring"));
    frames(2);
    EXPECT_FALSE(m.is_playing("spring"));

    // The per-play 0.5 replaces the stored 2 and does not multiply it: the sound lasts 120 frames,
    // where a product of 1 would end it at 60 and fail the check at 119.
    ASSERT_GE(m.play(&s, 0, false, -1, 0.5), 0);  // a per-play pitch is for that voice only
    frames(119);
    EXPECT_TRUE(m.is_playing("spring"));
    frames(2);
    EXPECT_FALSE(m.is_playing("spring"));
    EXPECT_DOUBLE_EQ(m.pitch("spring"), 2);
}

TEST_F(Mixer, GainsAreClampedAndApplied) {
    m.set_master_gain(1.0000000000000004);
    EXPECT_EQ(m.master_gain(), 1.0);
    m.set_master_gain(-0.5);
    EXPECT_EQ(m.master_gain(), 0.0);
    m.set_master_gain(0.5);
    m.set_gain("bote", 3);
    EXPECT_EQ(m.gain("bote"), 1.0);
    m.set_gain("bote", 0.2);
    EXPECT_DOUBLE_EQ(m.gain("bote"), 0.2);
    EXPECT_EQ(m.gain("never_set"), 1.0);

    sound_def s = make_sound("bote", 1.0, 0.5f);
    ASSERT_GE(m.play(&s, 0, false), 0);
    float out[8];
    m.mix(out, 4);
    // Level 0.5 times sound gain 0.2 times master gain 0.5 gives 0.05.
    EXPECT_NEAR(out[0], 0.5 * 0.2 * 0.5, 1e-6);
    EXPECT_NEAR(out[1], out[0], 1e-9);  // stereo: both sides
    m.set_gain("bote", 1);  // reaches the playing voice
    m.mix(out, 4);
    // Samples are interleaved left and right, so out[2] is the left side of the second frame.
    EXPECT_NEAR(out[2], 0.5 * 0.5, 1e-6);
    m.set_muted(true);
    m.mix(out, 4);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(Mixer, ResamplesByPitch) {
    sound_def ramp;
    ramp.name = "ramp";
    ramp.seconds = 1.0;
    ramp.synth = [](std::vector<float>& out, int rate) {
        out.resize(static_cast<std::size_t>(rate));
        // Sample i holds i / 100000, so an output value tells which source position was read. At
        // pitch 2, frame 3 reads sample 6 and gives 0.00006.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(i) / 100000.0f;
    };
    ASSERT_GE(m.play(&ramp, 0, false, 1, 2), 0);
    float out[8];
    m.mix(out, 4);
    for (int f = 0; f < 4; ++f) EXPECT_NEAR(out[2 * f], 2 * f / 100000.0f, 1e-7) << f;
    m.stop_all();
    ASSERT_GE(m.play(&ramp, 0, false, 1, 0.5), 0);
    m.mix(out, 4);
    // Frame 1 at pitch 0.5 reads position 0.5 and must give 0.000005; picking the nearest sample
    // would give 0 or 0.00001, both outside the tolerance.
    EXPECT_NEAR(out[2], 0.5f / 100000.0f, 1e-7);  // halfway between samples 0 and 1
}

TEST_F(Mixer, SynthesisesEachSoundOnce) {
    int calls = 0;
    sound_def s = make_sound("caida", 0.2, 0.5f, &calls);
    for (int i = 0; i < 5; ++i) ASSERT_GE(m.play(&s, 0, false), 0);
    float out[16];
    m.mix(out, 8);
    // Five voices of one definition share a single synthesis.
    EXPECT_EQ(calls, 1);
    m.stop_all();
    EXPECT_TRUE(m.playing().empty());

    for (bool muted : {false, true}) {
        mixer silent;
        silent.set_muted(muted);
        int silent_calls = 0;
        sound_def t = make_sound("inicio", 0.2, 0.5f, &silent_calls);
        ASSERT_GE(silent.play(&t, 0, false), 0);
        silent.advance(100);
        EXPECT_EQ(silent_calls, 0);  // runs that only advance never make samples
        EXPECT_TRUE(silent.is_playing("inicio"));
        silent.mix(out, 8);
        // Mixing while muted needs no samples either, so the count stays 0 there and becomes 1
        // only when sound is wanted.
        EXPECT_EQ(silent_calls, muted ? 0 : 1);
    }
}

TEST_F(Mixer, UnknownSoundIsNotPlayed) {
    EXPECT_EQ(m.play("no_such_sound_anywhere", 0, false), -1);
    // The cast selects the overload that takes a definition; a null one is refused with -1 just
    // like an unknown name.
    EXPECT_EQ(m.play(static_cast<const sound_def*>(nullptr), 0, false), -1);
    EXPECT_FALSE(m.is_playing("no_such_sound_anywhere"));
}
