/*
 * Starts the tweens of all entries together, after placing those with a start point there.
 */
#include "game/building/utilities/object_translate.h"

#include "engine/tween/tween.h"

namespace game {

using namespace engine;

void ObjectTranslate::MoveToTarget(const Callback<>& callback) const {
  for (const DataTranslate& entry : _data) {
    Object& moved = *entry.moveObject;
    if (entry.startPoint) {
      moved.SetPosition(entry.startPoint->Position());
      if (entry.rotate) moved.SetRotation(entry.startPoint->Rotation());
    }
    if (entry.rotate) RotateTo(moved, entry.endPoint->Rotation(), _timeMove);
    if (entry.scaled) {
      for (const auto& scaled : entry.objectsToScale) ScaleTo(*scaled, entry.endPoint->LocalScale(), _timeMove);
    }
    // The callback is attached to every entry's move, so three entries give three calls and an
    // empty list gives none.
    MoveTo(moved, entry.endPoint->Position(), _timeMove).OnComplete(callback);
  }
}

}  // namespace game
