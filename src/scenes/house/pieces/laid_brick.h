#pragma once

#include "game/building/walls/brick.h"
#include "scenes/house/pieces/brickwork.h"

namespace engine {
class ParticleSystem;
}

namespace scenes {

/// What the bricks of a wall under construction share.
struct BrickLaying {
  const Brickwork& work;
  engine::Object& space;  ///< The wall's own.
  engine::MeshPtr look;
  engine::ParticleSystem& dust;
};

/// A brick that is still to be laid, with its marker and its mortar. Once complete it looks just like `finished`, which
/// takes its place when the wall is done.
game::Brick& AddBrickToLay(const BrickLaying& laying, const Stretch& place, engine::MeshRenderer& finished);
/// For a brick that may be laid by hand: a glowing outline whenever its line waits for the trowel to smear it, lay it
/// or tap it, beside the marker that asks for its mortar.
void OutlineWhenDue(game::Brick& brick);

}  // namespace scenes
