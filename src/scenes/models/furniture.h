#pragma once

#include "engine/render/mesh.h"

// Each piece stands on the floor with its middle over the origin and its front toward -z. All looks of a piece fit
// the size given for it as width, height and depth.
namespace scenes {

inline constexpr int kFurnitureLooks = 3;

/// 2 x 1 x 0.9: plump and coral; teal on slim legs; a timber frame with cream cushions.
engine::MeshPtr SofaModel(int look);
/// 1.05 x 1 x 0.9: the companions of the sofas.
engine::MeshPtr ArmchairModel(int look);
/// 1.4 x 1.15 x 1: a kitchen table with fruit; a round one with flowers; a low one with books and tea.
engine::MeshPtr TableModel(int look);
/// 1.3 x 1.15 x 2, its head toward +z: timber; brass; upholstered.
engine::MeshPtr BedModel(int look);
/// 1.2 x 1.8 x 0.45: a bookcase; an open rack; a kitchen dresser.
engine::MeshPtr ShelfModel(int look);
/// 0.75 x 1.7 x 0.75: a classic shade; a tripod; three globes.
engine::MeshPtr FloorLampModel(int look);

inline constexpr engine::Vec3 kRugSize{2.8F, 0.02F, 2.1F};
/// Oval, in rings of two colours.
engine::MeshPtr RugModel(int look);
inline constexpr engine::Vec3 kHousePlantSize{0.6F, 1.1F, 0.6F};
engine::MeshPtr HousePlantModel();
inline constexpr engine::Vec3 kPictureSize{0.7F, 0.56F, 0.06F};
/// A framed landscape.
engine::MeshPtr PictureModel(int look);

}  // namespace scenes
