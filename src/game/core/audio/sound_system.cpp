/*
 * Turns a sound event into a clip playing on a source. The class-wide calls first ask Audible for
 * the live system, pick one of the event's clips, and start a routine on the system that waits out
 * the delay before it touches the source again. Three lists keep track of what is under way: loops
 * yet to start, watches for a sound's end, and the end times of one-shots. Stop and Pause go
 * through Interrupt, which cancels entries in the first two.
 */
#include "game/core/audio/sound_system.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

namespace {

/// A stream of its own, so that the sound setting has no bearing on the game's chance.
struct SoundChance : RandomStream {};

void Tune(AudioSource& source, const AudioClipConfig& config, float addPitch = 0) {
  // The added pitch shifts the clip's random one: a range of 0.9 to 1.1 with 0.05 added gives 0.95
  // to 1.15.
  source.SetPitch(Slot<SoundChance>().Range(config.PitchMin(), config.PitchMax()) + addPitch);
  source.SetVolume(config.Volume());
  source.SetLoop(config.Loop());
}

Task WatchEnd(Ref<AudioSource> source, Callback<> onEnd) {
  // Waits for a frame's end before the first look at the source. A source that has vanished also
  // counts as ended, so the callback still runs.
  do {
    co_await EndOfFrame();
  } while (source && source->IsPlaying());
  onEnd();
}

}  // namespace

float PitchJitter() {
  constexpr float kJitter = 0.08F;
  return Slot<SoundChance>().Range(-kJitter, kJitter);
}

Ref<SoundSystem> SoundSystem::Instance() {
  return InstanceSlot<SoundSystem>();
}

void SoundSystem::OnStart() {
  // A second system leaves here, before it can touch the setting or announce itself.
  if (!BecomeInstanceOrGo(*this)) return;
  CheckSoundSetting();
  EventManager::EmitEvent(events::kSoundSystemInitizlized);
}

void SoundSystem::Play(SoundEvents event, Source source, float delay, float addPitch) {
  Play(event, source, {}, delay, addPitch);
}

void SoundSystem::Play(SoundEvents event, Source source, Callback<> callBackEndSound, float delay, float addPitch) {
  // The clip is looked up only when sound is audible, so with sound off a missing clip does not
  // throw and the callback is dropped.
  if (SoundSystem* system = Audible()) {
    system->StartPlay(system->GetAudioClipConfig(event), source, std::move(callBackEndSound), delay, addPitch);
  }
}

void SoundSystem::PlayOneShot(SoundEvents event, Source source, float delay) {
  SoundSystem* system = Audible();
  if (system == nullptr) return;
  if (!source) {
    source = system->_audioSource;
    source->Stop();
  }
  const AudioClipConfig& config = system->GetAudioClipConfig(event);
  Tune(*source, config);
  system->StartAsync(system->PlayOneShotAfter(config.Delay() + delay, event, config.AudioClip(), source));
}

void SoundSystem::TryPlayOneShot(SoundEvents event, Source source, float delay) {
  SoundSystem* system = Audible();
  if (system == nullptr) return;
  if (!source) {
    source = system->_audioSource;
    // Checked before tuning, so that a refused request leaves the pitch and volume of the running
    // sound alone.
    if (source->IsPlaying()) return;
  }
  const AudioClipConfig& config = system->GetAudioClipConfig(event);
  Tune(*source, config);
  system->StartPlay(config, source, {}, delay, 0);
}

void SoundSystem::Stop(Source source) {
  if (!Interrupt(source)) return;
  source->Stop();
  source->SetClip(nullptr);
  source->SetLoop(false);
}

void SoundSystem::Pause(Source source) {
  if (!Interrupt(source)) return;
  source->Pause();
  source->SetLoop(false);
}

const AudioClipConfig& SoundSystem::GetAudioClipConfig(SoundEvents event) const {
  // Finds the first entry for the event; if that one has no clips it throws, even when a later
  // entry has some.
  const auto entry = std::ranges::find(_soundConfig.Sounds(), event, &SoundConfig::DataSound::Key);
  if (entry == _soundConfig.Sounds().end() || entry->Value().empty()) {
    throw std::out_of_range("No clip for the sound " +
                            std::string(kSoundEventNames.at(static_cast<std::size_t>(event))));
  }
  const int index = Slot<SoundChance>().Integer(0, static_cast<int>(entry->Value().size()));
  return entry->Value()[static_cast<std::size_t>(index)];
}

bool SoundSystem::IsAudioPlayAllowed(SoundEvents event) {
  // Ended one-shots are dropped before counting. With a limit of 4, a fifth is refused until one
  // of the four has run out.
  std::erase_if(_soundEventsData, [now = RealTime()](const SoundEventsData& shot) { return shot.DateTime < now; });
  return std::ranges::count(_soundEventsData, event, &SoundEventsData::SoundEvents) < _soundEventLimit;
}

bool SoundSystem::AllSoundsFill() const {
  return std::ranges::none_of(_soundConfig.Sounds(), [](const auto& entry) { return entry.Value().empty(); });
}

void SoundSystem::CheckSoundSetting() const {
  // A single event with an empty clip list turns the setting to 0 for all sounds.
  if (!AllSoundsFill()) Saves::SoundSetting().SetValue(0);
}

SoundSystem* SoundSystem::Audible() {
  return Instance() && Saves::SoundSetting().Value() != 0 ? Instance().Get() : nullptr;
}

bool SoundSystem::Interrupt(Source source) {
  if (!Instance() || !source) return false;
  // A touch of one frame asks for a loop and stops it before it has begun; left alone, it would play for ever.
  Cancel(Instance()->_waitingLoops, source);
  if (!source->IsPlaying()) return false;
  // A watch left running would take the silence for the natural end and call back.
  Cancel(Instance()->_corCheckPlaing, source);
  return true;
}

void SoundSystem::StartPlay(const AudioClipConfig& config, Source source, Callback<> onEnd, float delay,
                            float addPitch) {
  // The delays add up: 0.2 from the clip and 0.5 from the caller make 0.7 seconds.
  const Routine routine = StartAsync(PlayAfter(config.Delay() + delay, config, source, std::move(onEnd), addPitch));
  if (config.Loop()) Keep(_waitingLoops, {source, routine});
}

// The config is taken by value, so the routine has its own copy across the wait.
Task SoundSystem::PlayAfter(float wait, AudioClipConfig config, Source source, Callback<> onEnd, float addPitch) {
  co_await Delay(wait);
  if (!source) co_return;
  source->SetClip(config.AudioClip());
  Tune(*source, config, addPitch);
  source->Play();
  if (onEnd) Keep(_corCheckPlaing, {source, StartAsync(WatchEnd(source, std::move(onEnd)))});
}

Task SoundSystem::PlayOneShotAfter(float wait, SoundEvents event, AudioClipPtr clip, Source source) {
  co_await Delay(wait);
  // The limit is tested after the wait, against what is sounding when the clip would start.
  if (!source || !IsAudioPlayAllowed(event)) co_return;
  // Must come before the clip is moved away below. A clip of 1.5 seconds started at 10 counts
  // until 11.5.
  _soundEventsData.push_back({event, RealTime() + clip->length});
  source->PlayOneShot(std::move(clip));
}

void SoundSystem::Keep(std::vector<SourceRoutine>& routines, SourceRoutine added) {
  // Finished and cancelled routines are cleared out on each addition, which keeps the list from
  // growing.
  std::erase_if(routines, [](const SourceRoutine& entry) { return !entry.routine.IsRunning(); });
  routines.push_back(std::move(added));
}

// Stops each routine of the source but leaves the entries in place; the next Keep removes them.
void SoundSystem::Cancel(std::vector<SourceRoutine>& routines, Source source) {
  for (SourceRoutine& entry : routines) {
    if (entry.source == source) entry.routine.Stop();
  }
}

}  // namespace game
