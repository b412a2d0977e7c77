#pragma once

#include "engine/render/mesh.h"

// The builder's tools, a little larger than life. A `skin` is 0 or 1.
namespace scenes {

/// A pointed steel trowel, or a square golden one. 1.2 long. The blade lies level with its middle at the origin and
/// its tip toward +z.
engine::MeshPtr TrowelModel(int skin = 0);

/// 0.8 high, standing on the origin. Inside, its radius grows from 0.28 at y = 0.05 to 0.38 at the rim. It pours when
/// turned about z.
engine::MeshPtr BucketModel();
/// 0.75 wide, 1 high and 0.5 deep, standing on the origin, its label toward -z and its mouth, of radius 0.2, open.
engine::MeshPtr CementSackModel();
/// The mixer's motor and handles, 1.1 wide and 0.7 high, above the origin.
engine::MeshPtr MixerModel();
/// Hangs 1 below the origin that it shares with the mixer, and spins about y.
engine::MeshPtr WhiskModel();

/// A tub 2.3 wide and 1.5 deep that stands on the origin.
engine::MeshPtr TroughModel();
/// The room inside the trough, for its contents.
inline constexpr engine::Bounds kTroughInside{{-1, 0.08F, -0.6F}, {1, 0.55F, 0.6F}};

/// The roller's frame. The sleeve's axle lies along x at the origin; the handle rises toward -z and ends 1.2 away.
engine::MeshPtr PaintRollerModel();
/// White, to be tinted with the paint. 0.9 long, of radius 0.16; spins about x.
engine::MeshPtr RollerSleeveModel();

/// A cordless drill, or a stout screwdriver, about 1 long. It points along +z at the origin, where its bit ends.
engine::MeshPtr DrillModel(int skin = 0);
/// Shares the drill's origin and spins about z.
engine::MeshPtr DrillBitModel();
/// Its head, of radius 0.08, is at the origin and faces -z; its thread reaches 0.22 along +z.
engine::MeshPtr BoltModel();

// Tools that swing are held at the origin, with the handle along +y and the striking side toward +z.
/// The middle of its face is at (0, 0.8, 0.26).
engine::MeshPtr ClawHammerModel();
/// The middle of its face is at (0, 1.5, 0.4).
engine::MeshPtr SledgeHammerModel();
/// The middle of its edge is at (0, 0.85, 0.36).
engine::MeshPtr AxeModel();
/// 0.35 high, its point at the origin.
engine::MeshPtr NailModel();

/// 1.7 high, with its tip at the origin and the hollow of its blade toward +z.
engine::MeshPtr ShovelModel();
/// 0.85 high, standing on the origin, its spout toward +z.
engine::MeshPtr WateringCanModel();
/// Where the water leaves the can.
inline constexpr engine::Vec3 kWateringCanRose{0, 0.72F, 0.86F};
/// Its deck, 1 wide and 1.2 long, stands on the origin. It drives toward +z; the handle reaches back to z = -1.2.
engine::MeshPtr LawnMowerModel();

}  // namespace scenes
