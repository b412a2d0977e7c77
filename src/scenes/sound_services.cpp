/*
 * Turns the baked sound index into a SoundConfig, one entry for each name in kSoundEventNames, and
 * sets up the components that play from it. The audio sources and the config are assigned right
 * after the components are added, which relies on the object being switched off.
 */
#include "scenes/sound_services.h"

#include <cstddef>
#include <memory>

#include "platform/content_node.h"
#include "platform/resources.h"
#include "engine/scene/object.h"
#include "game/core/audio/music_sound.h"
#include "game/core/audio/sound_system.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

AudioClipConfig ReadClip(const platform::ContentNode& node) {
  // A spread of 0.1 gives pitches from 0.9 to 1.1; 0 leaves the pitch alone.
  const float spread = node["pitch_spread"].Number();
  return {._audioClip = std::make_shared<AudioClip>(AudioClip{
              .path = platform::ResourcePath("sounds/" + node["file"].Text()), .length = node["seconds"].Number()}),
          ._volume = node["volume"].Number(),
          ._pitchMin = 1 - spread,
          ._pitchMax = 1 + spread,
          ._loop = node["loop"].Flag()};
}

}  // namespace

SoundConfig LoadSoundConfig() {
  const auto index = platform::ContentNode::Load("sounds/index.json");
  SoundConfig config;
  for (std::size_t event = 0; event < kSoundEventNames.size(); ++event) {
    const platform::ContentNode clips = index[kSoundEventNames.at(event)];
    if (!clips.Exists()) clips.Fail("has no recipe in content/sounds");
    // The position in the name list becomes the enum value, so both must keep the same order.
    config._sounds.push_back({.typeEvent = static_cast<SoundEvents>(event)});
    for (const auto& clip : clips.Items()) config._sounds.back().audioConfigs.push_back(ReadClip(clip));
  }
  return config;
}

void AddSoundServices(Object& object) {
  auto& system = object.Add<SoundSystem>();
  system._audioSource = object.Add<AudioSource>();
  system._soundConfig = LoadSoundConfig();
  object.Add<AudioMixerManager>();

  Object& music = object.AddChild("Music");
  music.Add<MusicSound>()._musicSource = music.Add<AudioSource>();
}

}  // namespace scenes
