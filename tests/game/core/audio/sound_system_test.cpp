/*
 * Drives the game's sound system, its helper components and the vibration emitter through a
 * simulated clock, and reads back source state, mixer levels, saved settings and pulse counts. The
 * sound fixture assembles one system with a small table of clips, and tests switch sound on, send
 * requests through the static calls or a component, then step time before looking. Times are
 * picked around clip lengths, so changing a length in the table shifts what several tests prove.
 * Settings outlive a relaunch, which some tests use to begin with a switch already set.
 */
#include "game/core/audio/sound_system.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/bird_song.h"
#include "game/core/audio/music_sound.h"
#include "game/core/audio/sound_test_panel.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "scenes/ui/sound_test.h"
#include "scenes/ui/widgets.h"
#include "support/runtime_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum SoundEvents;

AudioClipPtr ClipOf(float seconds) {
  return std::make_shared<AudioClip>(AudioClip{.length = seconds});
}

class SoundSystemTest : public RuntimeFixture {
 protected:
  void OnLaunch() override {
    Object::Create("Bus").Add<EventManager>();
    Object& object = Object::Create("Sound");
    _system = object.Add<SoundSystem>();
    _system->_audioSource = object.Add<AudioSource>();
    // Tests count on these numbers: MIXER loops while DRILL ends after one second, and the three
    // TILE_PUT clips differ in length so that a pick can be told by it. WIN is left out on purpose
    // of the lookup tests, which need an event with no entry.
    _system->_soundConfig._sounds = {
        {MUSIC, {{._audioClip = ClipOf(5), ._volume = 0.15F, ._loop = true}}},
        {BACKGROUND, {{._audioClip = ClipOf(5), ._loop = true}}},
        {BUTTON_CLICK, {{._audioClip = ClipOf(0.1F)}}},
        {MIXER, {{._audioClip = ClipOf(1), ._loop = true}}},
        {DRILL, {{._audioClip = ClipOf(1), ._volume = 0.5F}}},
        {TILE_PUT, {{._audioClip = ClipOf(1)}, {._audioClip = ClipOf(2)}, {._audioClip = ClipOf(3)}}},
    };
    object.Add<AudioMixerManager>();
    _music = NewSource();
    object.Add<MusicSound>()._musicSource = _music;
  }

  // The setting is written before the step, so whatever runs in that step already finds sound on.
  void StartWithSoundOn() {
    Saves::SoundSetting().SetValue(1);
    Step();
  }

  static AudioSource& NewSource() { return Object::Create("Source").Add<AudioSource>(); }
  static float MasterLevel() { return Slot<AudioMixer>().Parameter(AudioMixer::kVolumeMaster); }

  /// Whether a one-shot on a source of its own is heard.
  bool Shoots(SoundEvents event) {
    // A fresh source for each shot, so that an earlier one still sounding cannot pass for this
    // one.
    AudioSource& source = NewSource();
    SoundSystem::PlayOneShot(event, source);
    Step();
    return source.IsPlaying();
  }

  Ref<SoundSystem> _system;
  Ref<AudioSource> _music;
};

TEST_F(SoundSystemTest, APlayStartsAfterItsDelayAndLastsAsItsPitchSays) {
  StartWithSoundOn();
  AudioSource& source = NewSource();
  SoundSystem::Play(DRILL, source, 0.5F, 1);
  StepSeconds(0.45F);
  EXPECT_FALSE(source.IsPlaying());
  StepSeconds(0.5F);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Volume(), 0.5F);
  // Silent at 0.45 s and over by 1.05 s, the one-second clip lasts less than 0.6 s, so the final
  // argument of 1 must speed it up rather than stand for normal pitch.
  StepSeconds(0.1F);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSystemTest, RequestsAreDroppedWithSoundOffOrWithoutASystem) {
  Step();
  EXPECT_FALSE(Shoots(DRILL));
  StartWithSoundOn();
  // An event missing from the table throws once sound is on, unlike a dropped request, which
  // returns quietly.
  EXPECT_THROW(SoundSystem::Play(WIN, NewSource()), std::out_of_range);
  _system->GetObject().DestroyNow();
  EXPECT_FALSE(Shoots(DRILL));
}

TEST_F(SoundSystemTest, AnEventWithoutClipsSwitchesSoundOff) {
  // Here the entry exists but its clip list is empty; that turns the saved setting back to 0
  // instead of throwing.
  _system->_soundConfig._sounds.push_back({.typeEvent = WIN});
  StartWithSoundOn();
  EXPECT_EQ(Saves::SoundSetting().Value(), 0);
}

TEST_F(SoundSystemTest, EveryVariantGetsItsTurn) {
  std::map<float, int> picks;
  for (int i = 0; i < 900; ++i) ++picks[_system->GetAudioClipConfig(TILE_PUT)._audioClip->length];
  // An even choice gives 900 / 3 = 300 picks each with a standard deviation of about 14, so a
  // margin of 60 leaves random picks room to vary without failing.
  for (const float length : {1.0F, 2.0F, 3.0F}) EXPECT_NEAR(picks[length], 300, 60);
}

TEST_F(SoundSystemTest, AFifthOneShotOfAnEventIsDropped) {
  StartWithSoundOn();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shoots(DRILL));
  // The four earlier shots are only a few frames old and still sounding. The limit is counted per
  // event, so TILE_PUT gets through, and DRILL does again once its one-second clips have run out.
  EXPECT_FALSE(Shoots(DRILL));
  EXPECT_TRUE(Shoots(TILE_PUT));
  StepSeconds(1);
  EXPECT_TRUE(Shoots(DRILL));
}

TEST_F(SoundSystemTest, AOneShotTakesTheBusySharedSourceButATryDoesNot) {
  StartWithSoundOn();
  SoundSystem::TryPlayOneShot(MIXER);
  Step();
  SoundSystem::TryPlayOneShot(DRILL);
  StepSeconds(2);
  // Only the looping MIXER can still sound after two seconds; had DRILL taken the source, its
  // one-second clip would be over. The plain one-shot below does take it, hence the silence.
  EXPECT_TRUE(_system->_audioSource->IsPlaying());
  SoundSystem::PlayOneShot(DRILL);
  StepSeconds(2);
  EXPECT_FALSE(_system->_audioSource->IsPlaying());
}

TEST_F(SoundSystemTest, StoppingOrPausingASourceCancelsOnlyItsOwnCallback) {
  StartWithSoundOn();
  std::string ended;
  std::map<char, Ref<AudioSource>> sources;
  for (const char name : {'a', 'b', 'c'}) {
    sources[name] = NewSource();
    // The name is captured by value because the callback runs long after this loop's variable is
    // gone.
    SoundSystem::Play(DRILL, sources[name], [&ended, name] { ended += name; }, 0, 0);
  }
  StepSeconds(0.5F);
  SoundSystem::Stop(sources['a']);
  SoundSystem::Pause(sources['c']);
  StepSeconds(0.4F);
  // At 0.9 s no one-second clip has finished, so stopping or pausing must not itself run a
  // callback. Later only the untouched source reports its end.
  EXPECT_EQ(ended, "");
  StepSeconds(2);
  EXPECT_EQ(ended, "b");
}

TEST_F(SoundSystemTest, ALoopThatIsStoppedBeforeItBeginsNeverPlays) {
  StartWithSoundOn();
  AudioSource& source = NewSource();
  SoundSystem::Play(MIXER, source);
  // No step has passed since the request, so the stop has to cancel a start that is still pending,
  // not just silence a playing source.
  SoundSystem::Stop(source);
  Step(3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSystemTest, FadesRunFromAndToSilenceAndANewPlayOverridesAFadeOut) {
  StartWithSoundOn();
  AudioSourceComponent& tool = AddAudioSourceComponent(Object::Create("Tool"));
  const AudioSource& source = *tool.AudioSource();
  tool.PlaySound(MIXER, 0.25F, 0.8F, 0, 0);
  Step();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(source.Volume(), 0.2F);
  StepSeconds(0.3F);
  EXPECT_FLOAT_EQ(source.Volume(), 0.8F);

  tool.StopSound(0.35F);
  StepSeconds(0.2F);
  EXPECT_LT(source.Volume(), 0.4F);
  tool.PlaySound(MIXER);
  // Far longer than the 0.15 s the fade-out had left, so a fade that survived the new play would
  // have stopped the source by now.
  StepSeconds(1);
  EXPECT_TRUE(source.IsPlaying());

  tool.StopSound(0.35F);
  StepSeconds(0.4F);
  EXPECT_FALSE(source.IsPlaying());
  // The volume comes back up after the fade, so the next user of the source does not inherit
  // silence.
  EXPECT_EQ(source.Volume(), 1);
}

TEST_F(SoundSystemTest, APoolTakesTurnsFromItsSecondSource) {
  Object& object = Object::Create("Pool");
  auto& pool = object.Add<AudioSourcePool>();
  for (const char* name : {"0", "1", "2"}) object.AddChild(name).Add<AudioSource>();
  StartWithSoundOn();
  std::string order;
  for (int i = 0; i < 4; ++i) {
    pool.PlaySound(DRILL);
    Step();
    if (pool.AudioSource()->IsPlaying()) order += pool.AudioSource()->GetObject().Name();
  }
  // The turn advances before playing: 1, 2, round to 0, then 1 again, although its first clip is
  // still sounding. Stopping the pool then has to silence all the sources, not just the current
  // one.
  EXPECT_EQ(order, "1201");
  pool.StopSound();
  for (const auto& source : object.FindAllInChildren<AudioSource>()) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSystemTest, ATriggeredSoundKeepsItsDistance) {
  StartWithSoundOn();
  auto& trigger = Object::Create("Trigger").Add<PlaySoundByTrigger>();
  trigger._soundEvent = DRILL;
  trigger._soundSequenceDelay = 2;
  std::vector<bool> heard;
  for (int i = 0; i < 4; ++i) {
    // Calls come at about 1.1, 2.2, 3.3 and 4.4 s against a distance of 2 s, so the second and
    // fourth play. The wait also outlasts the one-second clip, so a sound heard earlier is not
    // counted twice.
    StepSeconds(1.1F);
    trigger.PlaySound();
    Step();
    heard.push_back(_system->_audioSource->IsPlaying());
  }
  EXPECT_THAT(heard, testing::ElementsAre(false, true, false, true));
}

TEST_F(SoundSystemTest, MusicStartsOnceBothSwitchesAreOnInEitherOrder) {
  for (const bool soundFirst : {true, false}) {
    // Both switches are cleared before the relaunch, or the second round would start with the
    // music already allowed.
    Saves::SoundSetting().SetValue(0);
    Saves::MusicSetting().SetValue(0);
    Relaunch();
    Step();
    (soundFirst ? Saves::SoundSetting() : Saves::MusicSetting()).SetValue(1);
    Step(2);
    EXPECT_FALSE(_music->IsPlaying());
    (soundFirst ? Saves::MusicSetting() : Saves::SoundSetting()).SetValue(1);
    Step(2);
    EXPECT_TRUE(_music->IsPlaying());
    EXPECT_EQ(_music->Volume(), 0.15F);
  }
}

TEST_F(SoundSystemTest, BirdsSingOnceSoundIsOnWhetherBeforeOrAfterTheirSceneBegan) {
  const auto sings = [](const BirdSong& birds) { return birds.GetObject().Get<AudioSource>().IsPlaying(); };
  const auto& early = Object::Create("Birds").Add<BirdSong>();
  Step(3);
  EXPECT_FALSE(sings(early));
  StartWithSoundOn();
  const auto& late = Object::Create("Birds").Add<BirdSong>();
  StepSeconds(6);
  EXPECT_TRUE(sings(early));
  EXPECT_TRUE(sings(late));
}

TEST_F(SoundSystemTest, TheSwitchesMuteWithoutStoppingTheMusic) {
  Saves::MusicSetting().SetValue(1);
  Saves::SoundSetting().SetValue(1);
  Relaunch();
  StepSeconds(6);
  Saves::SoundSetting().SetValue(0);
  EXPECT_EQ(MasterLevel(), -80);
  Saves::SoundSetting().SetValue(1);
  EXPECT_EQ(MasterLevel(), 0);
  Saves::MusicSetting().SetValue(0);
  Step(2);
  // Sound is muted at the mixer's master level but music at its own source's volume, so the two
  // are checked in different places.
  EXPECT_EQ(_music->Volume(), 0);
  EXPECT_TRUE(_music->IsPlaying());
}

TEST_F(SoundSystemTest, TheTestPanelPlaysTheEventChosenInAnEarlierLaunch) {
  const auto tap = [this](const Button& button) {
    Tap(scenes::WidgetOf(button).ScreenRect().Center());
    Step();
  };
  Ref<Button> toggle;
  const auto build = [&]() -> ButtonTestSound& {
    StartWithSoundOn();
    Object& root = Object::Create("Scene");
    // Kept inactive until the canvas and panel are in place, so nothing in the scene starts half
    // built.
    root.SetActive(false);
    Object& canvas = scenes::AddCanvas(root, "UI");
    toggle = scenes::Pin(scenes::AddSoundTest(canvas, canvas), anchor::kTopLeft);
    root.SetActive(true);
    Step();
    return *root.FindInChildren<ButtonTestSound>(Search::kIncludeInactive);
  };
  const ButtonTestSound& first = build();
  EXPECT_FALSE(first.GetObject().IsActive());
  tap(*toggle);
  // No step follows before the relaunch, so the choice has to be stored as the change is handled.
  first._dropDown->Changed(static_cast<int>(MIXER));

  Relaunch();
  const ButtonTestSound& second = build();
  EXPECT_TRUE(second.GetObject().IsActive());
  EXPECT_EQ(second._dropDown->Options().at(second._dropDown->Value()), "MIXER");
  tap(*second._buttonON);
  StepSeconds(2);
  EXPECT_TRUE(second._audioSource->IsPlaying());
  tap(*second._buttonOFF);
  EXPECT_FALSE(second._audioSource->IsPlaying());
}

class HapticsTest : public RuntimeFixture {
 protected:
  struct Motor : platform::Haptics {
    void Play(platform::HapticPulse pulse) override { ++pulses[pulse]; }

    std::map<platform::HapticPulse, int> pulses;
  };

  void Configure(platform::PlatformOptions& options) override { options.haptics = _motor; }

  // Shared with the platform options, so the test can read the pulses that the platform side
  // triggers.
  std::shared_ptr<Motor> _motor = std::make_shared<Motor>();
};

TEST_F(HapticsTest, EachPresetPulsesAtItsOwnRateWhileSwitchedOn) {
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
  EXPECT_TRUE(_motor->pulses.empty());
  Saves::VibrationSetting().SetValue(1);
  // One second of requests for both presets in every frame. Most are swallowed: 10 pulses come
  // from one and 2 from the other, so neither preset's wait holds up the other's.
  for (int i = 0; i < kFramesPerSecond; ++i) {
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
    VibroEmiter::Vibrate(TypeVibroConfig::SUCCESS);
    Step();
  }
  EXPECT_EQ(_motor->pulses[platform::HapticPulse::kSelection], 10);
  EXPECT_EQ(_motor->pulses[platform::HapticPulse::kSuccess], 2);
}

}  // namespace
}  // namespace test
