#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/mesh.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound_events.h"

// What the places and tools of a farming scene share in handling logs, clay, boards and bricks.
namespace game {

/// Seconds between two items that leave the backpack.
inline constexpr float kUnloadInterval = 0.4F;
/// Seconds that an item takes from the backpack to its place.
inline constexpr float kHandOverTime = 0.3F;

/// A new item at the pose of `at`. It shows `look` in place of the template's mesh, unless that is null.
engine::Object& MakeItem(const engine::ObjectTemplate& item, const engine::Object& at, engine::MeshPtr look = nullptr);
/// Makes `item` a child of `receiver` and sends it to the pose of `slot`. Gives the move.
engine::Tween HandOver(engine::Object& item, engine::Object& receiver, const engine::Object& slot);
/// The sound and the pulse of one blow or one item.
void Knock(SoundEvents sound, engine::Ref<engine::AudioSource> source);

}  // namespace game
