/*
 * Plays a generated tone through the real mixer into a loopback device and measures the recorded
 * sound. The fixture saves the tone as a file and gives it to a source. Listen steps the game one
 * frame and records the same stretch of time, so 60 frames make one second. The tests then compare
 * peak, cycles and jumps with what the tone should give.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "engine/audio/audio_source.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;

constexpr int kToneHz = 400;

/// The left channel of a stretch of the real mix.
struct Heard {
  int peak = 0;
  int cycles = 0;
  int sharpestStep = 0;
};

class AudioMixerTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    ASSERT_TRUE(_device);
    Slot<AudioMixer>().Attach(_device);
    platform::Wave tone{.sampleRate = 32000};
    // Half a second holds 200 whole cycles, so a loop joins without a jump.
    for (int i = 0; i < tone.sampleRate / 2; ++i) {
      tone.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2.0 * kPi * kToneHz * i / tone.sampleRate)));
    }
    const std::string path = _dataDir.Path() + "/tone.wav";
    tone.Save(path);
    _source = Object::Create("Source").Add<AudioSource>();
    _source->SetClip(std::make_shared<AudioClip>(AudioClip{path, tone.Seconds()}));
  }

  Heard Listen(int frames) {
    Heard heard;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      const platform::Wave mix = _device->Record(kFrameTime);
      // The samples of the two channels alternate, so a step of two stays on the left one.
      for (std::size_t i = 0; i < mix.samples.size(); i += 2) {
        const int sample = mix.samples[i];
        heard.peak = std::max(heard.peak, sample);
        heard.sharpestStep = std::max(heard.sharpestStep, std::abs(sample - _last));
        // Counts upward crossings of the hiss level, one for each cycle; fainter noise does not
        // count. The last sample is kept between calls, so a jump where two recordings meet is
        // measured too.
        if (_last < kHiss && sample >= kHiss) ++heard.cycles;
        _last = sample;
      }
    }
    return heard;
  }

  /// After a change has had two frames to take effect.
  bool FallsSilent() {
    Listen(2);
    // Three frames last 50 ms, which is 20 cycles of the tone, so a sounding tone cannot be
    // missed.
    return Listen(3).peak < kHiss;
  }

  static constexpr int kHiss = 10;
  std::shared_ptr<platform::AudioDevice> _device = platform::AudioDevice::OpenLoopback();
  Ref<AudioSource> _source;
  int _last = 0;
};

TEST_F(AudioMixerTest, ALoopFollowsItsSourcesPitchAndVolumeAndStopsWithoutAClick) {
  _source->SetLoop(true);
  _source->Play();
  const Heard plain = Listen(60);
  EXPECT_NEAR(plain.cycles, kToneHz, 2);

  _source->SetPitch(1.01F);
  _source->SetVolume(0.5F);
  Listen(2);
  const Heard changed = Listen(60);
  EXPECT_NEAR(changed.cycles, kToneHz * 1.01, 1);
  EXPECT_NEAR(changed.peak, plain.peak / 2.0, plain.peak / 50.0);

  _source->Stop();
  // A tone cut off in mid-wave would drop to zero in one step, far steeper than the wave's own
  // slope.
  EXPECT_LE(Listen(2).sharpestStep, changed.sharpestStep * 1.1);
  EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioMixerTest, OneShotsAddUpAndRingOutAfterTheirSourceIsGone) {
  _source->SetVolume(0.5F);
  _source->PlayOneShot(_source->Clip());
  const int single = Listen(3).peak;
  _source->PlayOneShot(_source->Clip());
  _source->GetObject().DestroyNow();
  // The second shot starts 50 ms after the first, a whole 20 cycles, so the waves line up and
  // their peaks add.
  EXPECT_NEAR(Listen(3).peak, 2 * single, single / 10.0);
  // The later shot has sounded for 0.05 s of its 0.5 s, so 0.45 s are left: 180 cycles.
  EXPECT_NEAR(Listen(60).cycles, kToneHz * 0.45, 2);
}

TEST_F(AudioMixerTest, ALoopEndsWithItsObject) {
  _source->SetLoop(true);
  _source->Play();
  Listen(5);
  _source->GetObject().SetActive(false);
  EXPECT_TRUE(FallsSilent());
  EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioMixerTest, APausedClipGoesOnWhereItWas) {
  _source->Play();
  Listen(15);
  _source->Pause();
  EXPECT_TRUE(FallsSilent());
  _source->Play();
  // 15 frames played 0.25 s, so 100 cycles remain; starting over would give 200.
  EXPECT_NEAR(Listen(60).cycles, kToneHz * 0.25, 3);
  EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioMixerTest, TheMasterLevelSilencesEverythingAndBringsItBack) {
  _source->Play();
  Slot<AudioMixer>().SetParameter(AudioMixer::kVolumeMaster, -80);
  EXPECT_TRUE(FallsSilent());
  Slot<AudioMixer>().SetParameter(AudioMixer::kVolumeMaster, 0);
  // Only about ten of the clip's 30 frames have passed, so it is still running and must be heard
  // again.
  EXPECT_FALSE(FallsSilent());
}

TEST_F(AudioMixerTest, VoicesAreReusedSoThatALongSessionKeepsItsSound) {
  for (int i = 0; i < 400; ++i) {
    _source->Play();
    Listen(1);
  }
  EXPECT_FALSE(FallsSilent());
}

TEST_F(AudioMixerTest, ADamagedFileIsLoggedOnceAndKeepsItsTime) {
  // Cut before the first Play, so the mixer meets only the damaged file.
  platform::WriteFile(_source->Clip()->path, platform::ReadFile(_source->Clip()->path).substr(0, 100));
  for (int i = 0; i < 2; ++i) {
    _source->Play();
    EXPECT_TRUE(FallsSilent());
    // The playing time comes from the clip's own length, not from the samples that could be read.
    EXPECT_TRUE(_source->IsPlaying());
  }
  EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace test
