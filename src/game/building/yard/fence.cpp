/*
 * Turns the ghosts of fence pieces into standing models and passes the news up over the event bus.
 * `ToolFence` starts a piece growing on first touch; once grown, the piece emits its event, and
 * the `FenceComposite` that holds it checks whether all its pieces stand before emitting its own.
 * `FenceComposite::Init` must run first, since it gathers the pieces and resets them.
 * `CreateShadow`, `DeleteShadow` and `PullRenderer` instead prepare or take apart the objects that
 * this play relies on.
 */
#include "game/building/yard/fence.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

void Fence::Init() {
  _complete = false;
  _shadow->SetActive(true);
  // The model starts at no size, so that the later tween to full scale shows it growing from
  // nothing.
  _render->SetLocalScale(kZero);
}

void Fence::RunCompleteAnimation() {
  _render->SetActive(true);
  ScaleTo(*_render, kOne, _timeAnimation).SetEase(Ease::kInOutBounce).OnComplete(*this, [this] {
    _shadow->SetActive(false);
    // Set before the event goes out, because the composite reads `Complete()` while handling it.
    _complete = true;
    EventManager::EmitEvent(events::kFenceComplete, this);
  });
}

void Fence::CreateShadow(const MaterialPtr& material) {
  // The model must stay the first child: `DeleteShadow` finds it by that index, not through
  // `_render`.
  _render = GetObject().Child(0);
  _render->SetActive(false);
  _shadow = _render->Clone(GetObject());
  _shadow->Get<MeshRenderer>().SetMaterial(material);
  _shadow->SetActive(true);
}

void Fence::DeleteShadow() {
  GetObject().Child(0).SetActive(true);
  if (_shadow) _shadow->DestroyNow();
}

void FenceComposite::OnEnable() {
  EventManager::StartListening(events::kFenceComplete, *this, &FenceComposite::OnPieceComplete);
}

void FenceComposite::OnDisable() {
  EventManager::StopListening(*this);
}

void FenceComposite::Init() {
  _fences = GetObject().FindAllInChildren<Fence>(Search::kIncludeInactive);
  _selfComplete = false;
  for (const auto& fence : _fences) fence->Init();
}

void FenceComposite::OnPieceComplete(const EventData& piece) {
  // Pieces of other composites report on the same bus, so a foreign piece is dropped here. The
  // flag keeps the composite from announcing itself twice.
  if (_selfComplete || std::ranges::find(_fences, piece.As<Fence>()) == _fences.end()) return;
  _selfComplete = std::ranges::all_of(_fences, [](const Ref<Fence>& fence) { return fence->Complete(); });
  if (_selfComplete) EventManager::EmitEvent(events::kFenceCompositeComplete, this);
}

void FenceComposite::PullRenderer() {
  if (!_parent) return;
  for (const auto& renderer : GetObject().FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    Object& model = renderer->GetObject();
    const auto piece = model.FindInParents<Fence>();
    // A ghost is a copy of its model, name and all.
    if (piece && piece->_shadow.Get() == &model) continue;
    if (model.Name() != "Brick" && model.Name() != "FenceSector01") continue;
    model.SetParent(*_parent);
    model.SetActive(true);
  }
  // Comes last because it destroys whatever is still below this object; the models survive by
  // having been moved to `_parent`.
  GetObject().DestroyNow();
}

void FenceComposite::LogComplete() const {
  platform::LogError(fmt::format("{}    {}", GetObject().Name(), _selfComplete ? "True" : "False"));
}

void ToolFence::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
}

void ToolFence::OnTriggerEnter(Collider& other) {
  if (other.GetObject().Layer() != Layer) return;
  PlayKnock();
  // A piece touched again still knocks and vibrates, but its growth is not restarted.
  if (std::ranges::find(_fences, Ref(other)) == _fences.end()) {
    _fences.emplace_back(other);
    other.GetObject().Parent()->Get<Fence>().RunCompleteAnimation();
  }
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void ToolFence::PlayKnock() {
  // A muted knock would never end, and so keep the tool silent once sound is back on.
  if (_isPlaying || Saves::SoundSetting().Value() == 0) return;
  // Held until the sound's end callback clears it, so touching several pieces in quick succession
  // gives one knock, not a pile of them.
  _isPlaying = true;
  SoundSystem::Play(SoundEvents::FENCE_PUT, _audioSource, {*this, [this] { _isPlaying = false; }}, 0, 0);
}

}  // namespace game
