#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/building/framework/phase_keys.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BasePointCuriosity;
class SaverPhase;
class Tutor;

class ITypePhaseKey {
 public:
  virtual ~ITypePhaseKey() = default;
  virtual TypePhaseKey KeyPhase() const = 0;
};

/// Tags a ghost or a finished copy with the phase that builds it.
class AssotioationTypePhaseKey : public engine::Component, public ITypePhaseKey {
 public:
  TypePhaseKey KeyPhase() const override { return _keyPhase; }
  void SetKeyPhase(TypePhaseKey key) { _keyPhase = key; }

 private:
  TypePhaseKey _keyPhase = TypePhaseKey::EMPTY;
};

/// One construction step, which may run child steps one after another. Every transition is synchronous: when
/// `EndPhase` returns, the next phase is running.
class BuildPhase : public engine::Component, public ITypePhaseKey {
 public:
  enum class TypeCompleteBuildPhase : std::int32_t { FULL, ONLY_CHILD, ONLY_SELF };
  using CompleteCallback = engine::Callback<BuildPhase&>;

  /// The stored key of the colour picked in a running paint phase.
  static constexpr std::string_view SelectedColor = "SelectedColor";
  /// The thumbs-up popup's share of the screen's height, and the seconds that a phase waits under it.
  static constexpr float kPopupHeight = 0.75F;
  static constexpr float kPopupTime = 1.2F;

  // Set by the scene.
  TypePhaseKey _keyPhase = TypePhaseKey::EMPTY;
  TypeCompleteBuildPhase _typeComplete = TypeCompleteBuildPhase::FULL;
  std::vector<engine::Ref<engine::Object>> _enableToStart;
  std::vector<engine::Ref<engine::Object>> _disableAfteComplete;
  std::vector<engine::Ref<BuildPhase>> _nodes;
  engine::Ref<engine::VirtualCamera> _camera;  ///< None keeps the view as it is.
  engine::Ref<BasePointCuriosity> _curiosity;
  bool _showPopup = false;  ///< Ends under the thumbs-up popup.
  TypeEventID _eventAnalitycsID = TypeEventID::EMPTY;
  bool _hideInter = false;  ///< No interstitial may come before this phase.

  TypePhaseKey KeyPhase() const override { return _keyPhase; }
  const std::vector<engine::Ref<BuildPhase>>& Nodes() const { return _nodes; }
  TypeEventID EventAnalyticsID() const { return _eventAnalitycsID; }
  bool HideInter() const { return _hideInter; }
  /// Called when the phase completes, and then emptied.
  engine::Signal<BuildPhase&>& OnCompleteCallback() { return _onCompleteCallback; }
  /// The child started last.
  engine::Ref<BuildPhase> CurrentNodePhase() const { return _currentNodePhase; }

  virtual void SetTutor(engine::Ref<Tutor> /*tutor*/) {}
  /// By the stored flag, else by the rule. The first answer from a stored flag switches on the finished look.
  virtual bool IsCompleted();
  virtual void InitNode(BuildPhase& host) { _parentPhase = host; }
  /// Starts the phase and its first child. An override calls this first.
  virtual void Init(CompleteCallback callback);
  virtual void TrySaveComplete();
  virtual void DebugComplete() { EndPhase(this, true); }

  /// Ends the phase without announcing it.
  void ForceComplete() { EndPhase(nullptr, false); }
  void EndPhaseVisual() { engine::SetActive(_disableAfteComplete, false); }
  void DeleteData();

 protected:
  virtual void InitCamera();
  virtual void InitNextSubPhase(BuildPhase& parentPhase);
  /// When the phase counts as complete: stores its flag and calls back.
  void CheckComplete();
  virtual void EndPhase(BuildPhase* completed, bool sendEvents);
  /// Shows the thumbs-up and ends the phase after it, unless the object is deactivated meanwhile.
  virtual void EndPhasePopup(BuildPhase* completed, const std::function<void()>& preComplete,
                             float normalOffsetPopupSmile, float delayEnPhase);
  /// `EndPhasePopup` with the usual height and wait.
  void EndWithThumbsUp() { EndPhasePopup(this, {}, kPopupHeight, kPopupTime); }
  /// Ends under the thumbs-up when `_showPopup` is set, otherwise at once.
  void Finish();
  engine::Ref<SaverPhase> CompleteSaverPhase();

  engine::Ref<BuildPhase> _parentPhase;
  bool _selfCompleted = false;

 private:
  engine::Ref<SaverPhase> _completeSaverPhase;
  engine::Ref<BuildPhase> _currentNodePhase;
  engine::Signal<BuildPhase&> _onCompleteCallback;
};

/// A step that ends as soon as it starts.
class BuildPhaseDefaultComplet : public BuildPhase {
 public:
  void Init(CompleteCallback callback) override;
};

}  // namespace game
