#include "scenes/house/pieces/mortar_piece.h"

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/cursor/base_game_cursor.h"
#include "game/building/hints/tutor.h"
#include "game/building/house/house.h"
#include "game/building/mortar/bucket.h"
#include "game/building/mortar/cement.h"
#include "game/building/mortar/floating.h"
#include "game/building/mortar/mixer.h"
#include "game/building/mortar/tap_and_pour.h"
#include "game/building/mortar/trough2.h"
#include "game/building/walls/putty_knife.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/core/audio/sound_system.h"
#include "game/core/events/event_manager.h"
#include "game/ui/hud/tutor_menu.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/mortar_effects.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/sound_cue.h"
#include "scenes/house/tap_and_pour_set.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// Places are measured from the ground under the middle of the trough.
constexpr Bounds kWorkArea{{-1.25F, 0, -1.2F}, {1.25F, 1.5F, 0.7F}};
constexpr float kViewPitch = 40;
constexpr Vec3 kProgressBarPlace{0, 2.6F, 0.3F};
constexpr float kSurfaceLevel = 0.4F;
constexpr float kHeapLevel = 0.3F;
constexpr float kPourTime = 2.2F;
constexpr float kHoldHintDelay = 0.15F;

constexpr float kBucketBrim = 0.68F;  ///< How high the water stands in the full bucket, which tilts about that level.
constexpr Vec3 kBucketLip{-0.42F, 0.12F, 0};
constexpr Vec3 kSackMiddle{0, 0.5F, 0};
constexpr Vec3 kSackMouth{0, 0.92F, 0};
constexpr Vec3 kMixerPlace{0, 1.2F, 0};
constexpr float kMixerStartHeight = 5.5F;

// The tap-and-pour trough: its tools wait a little farther out, and a knife lies on its rim. The view reaches up to
// where a tapped tool pours, high over the rim, so that the tool held there stands clear of the counters at the top.
constexpr Bounds kTapAndPourArea{{-1.7F, 0, -2.1F}, {1.7F, 3.2F, 0.7F}};
constexpr Vec3 kKnifeRest{0.95F, 0.62F, 0.55F};
constexpr float kKnifeDipTime = 1.1F;

/// The floor that the mortar is mixed for, which takes the room that the trough leaves on the screen rather than the
/// lawn: the walls are not up yet.
Bounds FloorBeside(const HouseShape& shape) {
  const Bounds body = shape.Body();
  return {body.min, {body.max.x, kFloorLevel, body.max.z}};
}

/// Where a pouring tool's pivot waits and where it pours.
struct Stand {
  Vec3 waiting;
  float yaw;
  Vec3 pouring;
};

constexpr Stand kBucketStand{{0.6F, kBucketBrim, -1.7F}, -25, {0.5F, 1.6F, 0}};
constexpr Stand kSackStand{Vec3(-0.6F, 0, -1.7F) + kSackMiddle, -18, {-0.66F, 1.7F, 0}};

class PopsIn : public Component {
  void OnEnable() override {
    GetObject().SetLocalScale(kZero);
    game::PopIn(GetObject());
  }
};

/// The tub and its contents, which follow the global shader values unless their material has its own.
MeshRenderer& AddTub(Object& parent) {
  AddModel(parent, "Tub", TroughModel());
  const MeshPtr surface = CachedModel(
      "Trough contents", [](MeshBuilder& model) { model.Plane({kTroughInside.Size().x, kTroughInside.Size().z}, {}); });
  MeshRenderer& contents = *ShowMesh(parent.AddChild("Contents"), surface, MakeMaterial("mortar", kWetMortar));
  contents._castsShadow = false;
  return contents;
}

MeshRenderer& AddHeap(Object& parent) {
  Object& heap = parent.AddChild("Cement heap", kUp * kHeapLevel);
  heap.SetActive(false);
  MeshRenderer& renderer = *ShowMesh(heap, CementHeapModel(), MakeMaterial("cement_heap"));
  renderer._castsShadow = false;
  return renderer;
}

template <class Tool>
Tool& AddTool(Trough2& trough, Object& parent, std::string name, Vec3 at, TypeEventID eventId) {
  auto& tool = parent.AddChild(std::move(name), at).template Add<Tool>();
  tool._eventAnalitycsID = eventId;
  tool.trough2 = trough;
  tool._pointProgressBar = trough.GetObject().FindChild("Progress bar");
  Nest(trough, tool);
  return tool;
}

/// An arrow above `at` for as long as the tool waits for the player, and in the first house a finger, and a hand that
/// presses and holds whenever the player pauses while the tool waits.
void AddPrompts(MortarTool& tool, Object& parent, Vec3 at, float arrowHeight) {
  ShowWhile(AddMarker(parent, at + kUp * arrowHeight, 0.6F), [tool = Ref(tool)] { return tool->AwaitsPress(); });
  // Beside the arrow and clear of the tool, which may hide what is inside it.
  const Vec3 beside{0.35F, arrowHeight * 0.6F, 0};
  AddIdleHint(parent, {.at = at + beside, .gesture = Gesture::kHold, .due = [tool = Ref(tool)] {
                         return tool->AwaitsPress();
                       }});
  Object& finger = AddFingerHint(parent, at).GetObject();
  finger.SetActive(false);
  tool._enableToStart.emplace_back(finger);
}

/// The press that brings a tool does not pour, however long it is held, and a tap once it is there pours only a sliver;
/// in a later house nothing else says so, and its arrow looks like a call for taps. In the first house the overlay acts
/// the hold out with these very words, and they are not said twice.
void AddPourCues(const PouringTool& tool, Object& parent) {
  AddCaptionWhile(parent, "Let go, then hold to pour",
                  [tool = Ref(tool)] { return tool->HasArrived() && tool->AwaitsPress() && Input().PointerHeld(); });
  AddCaptionWhile(parent, "Tap and hold", [tool = Ref(tool)] {
    return tool->HasArrived() && tool->AwaitsPress() && !Input().PointerHeld() && !TutorMenu::ShowsAHand();
  });
}

/// Gives the tool all that flies and hovers, and returns the pivot that carries its model.
Object& AddFlyingPivot(PouringTool& tool, const Stand& stand) {
  Object& object = tool.GetObject();
  tool.duration = kPourTime;
  tool._audioSource = AddAudioSourceComponent(object);
  object.Add<TakeUpCue>(SoundEvents::PUTT_KNIFE_TOOK, Ref<Component>(tool));
  tool._tutorTapAndHold = AddPanelHint(object, TutorData::TypeTutorMenu::TAP_AND_HOLD);
  tool._tutorTapAndHold->_delayActvate = kHoldHintDelay;
  tool._tutorTapAndHold->GetObject().SetActive(false);
  tool._disableAfteComplete.emplace_back(tool._tutorTapAndHold->GetObject());

  tool.rootAnim = object.AddChild("Flight", stand.waiting - stand.pouring);
  tool.rootAnim->SetLocalRotation(AngleAxis(stand.yaw, kUp));
  AddPrompts(tool, *tool.rootAnim, kZero, 0.6F);
  AddPourCues(tool, object);
  tool.floating = tool.rootAnim->AddChild("Hover").Add<Floating>();
  return tool.floating->GetObject().AddChild("Pivot");
}

void AddBucket(Trough2& trough, Object& yard) {
  auto& bucket = AddTool<Bucket>(trough, yard, "Bucket", kBucketStand.pouring, TypeEventID::WATER);
  Object& pivot = AddFlyingPivot(bucket, kBucketStand);
  bucket.p1 = pivot;
  Object& model = AddModel(pivot, "Model", BucketModel(), -kUp * kBucketBrim);
  const MeshPtr lining = CachedModel("Bucket lining", [](MeshBuilder& inside) {
    inside.Lathe({{0.372F, 0.78F}, {0.272F, 0.06F}, {0, 0.06F}}, palette::kWater, {}, 14);
  });
  bucket.innerBucket = ShowMesh(model.AddChild("Water"), lining, MakeMaterial("bucket_water"));
  bucket.innerBucket->_castsShadow = false;
  bucket.level = pivot.AddChild("Gimbal").AddChild("Level");
  bucket.emmiterHigh = {{0, 0}, {0.15F, 0.02F}, {0.5F, -0.15F}, {0.75F, -0.26F}, {1, -0.34F}};
  bucket.steamFX = AddWaterStream(pivot.AddChild("Lip", kBucketLip), yard);
}

void AnimateSack(Animator& animator) {
  const auto held = [](float tilt) { return AnimationClip().Turn("", {{0, kForward * -tilt}}); };
  const auto on = [](const char* trigger, const char* state, float fade) {
    return Transition{.to = state, .when = Condition::Trigger(trigger), .fade = fade};
  };
  animator.AddState("Upright")
      .AddState("Pouring", held(118))
      .AddState("Paused", held(55))
      .AddTransition(on(Cement::kStart, "Pouring", 0.2F))
      .AddTransition(on(Cement::kPlay, "Pouring", 0.12F))
      .AddTransition(on(Cement::kStop, "Paused", 0.25F))
      .AddTransition(on(Cement::kIdle, "Upright", 0.5F));
}

void AddSack(Trough2& trough, Object& yard) {
  auto& sack = AddTool<Cement>(trough, yard, "Sack", kSackStand.pouring, TypeEventID::CEMENT);
  sack.p0 = AddFlyingPivot(sack, kSackStand);
  sack._enableToStart.emplace_back(trough.cementHill->GetObject());
  Object& tilt = sack.p0->AddChild("Tilt");
  sack.anim = tilt.Add<Animator>();
  AnimateSack(*sack.anim);
  Object& mouth = AddModel(tilt, "Model", CementSackModel(), -kSackMiddle).AddChild("Mouth", kSackMouth);
  sack.cementCap = AddModel(mouth, "Cement", CementHeapModel());
  sack.cementCap->SetLocalScale({0.42F, 0.25F, 0.32F});
  sack.puffFX = AddCementStream(mouth, yard);
}

/// It stands outside the trough's object, so that it can leave after that has been switched off.
void AddMixer(Trough2& trough, Object& stand) {
  auto& mixer = AddTool<Mixer>(trough, stand, "Mixer", kMixerPlace, TypeEventID::MIXER);
  Object& object = mixer.GetObject();
  mixer._audiosSource = AddAudioSourceComponent(object);
  mixer._targetMove = stand.AddChild("Mixing place", kMixerPlace);
  mixer.p0 = AddModel(object, "Body", MixerModel(), kUp * kMixerStartHeight);
  mixer.p0->SetActive(false);
  mixer._enableToStart.emplace_back(mixer.p0);
  mixer.p1 = AddModel(*mixer.p0, "Whisk", WhiskModel());
  AddPrompts(mixer, object, -kUp * 0.6F, 1.4F);
  mixer._disableAfteComplete.emplace_back(mixer._enableToStart.back());
  // A tap only twitches the whisk, and its finger is the one that asked for a tap on the bucket and the sack.
  AddCaptionWhile(object, "Tap and hold", [mixer = Ref(mixer)] { return mixer->AwaitsPress(); });

  mixer.particles_FX = AddSplash(stand.AddChild("Splash", kUp * kSurfaceLevel), kWetMortar);
  PlayWhile(AddSpatter(stand.AddChild("Spatter", kUp * kSurfaceLevel), kWetMortar),
            [mixer = Ref(mixer)] { return mixer->IsWorking(); });
}

/// Switches its object's first child on once the mortar is mixed.
class ShowsWhenMixed : public Component {
  void OnEnable() override {
    EventManager::StartListening(events::kSolutionComplete, *this, [this] {
      Object& shown = *GetObject().Children().front();
      shown.SetLocalScale(kZero);
      shown.SetActive(true);
      game::PopIn(shown);
    });
  }
  void OnDisable() override { EventManager::StopListening(*this); }
};

/// A tap on the knife's own object counts as one on its phase.
class KnifeTap : public Component {
 public:
  // Set by the scene.
  Ref<PuttyKnife> _knife;

  void OnTouchDown() override { _knife->OnTouchDown(); }
};

/// It lies on the rim until the mortar is mixed. A tap knocks it on the rim and scoops the first mortar.
void AddKnife(PuttyKnife& knife, Object& yard) {
  Object& rest = yard.AddChild("Knife rest", kKnifeRest);
  rest.SetLocalRotation(FromEuler({0, -70, 0}));
  rest.Add<ShowsWhenMixed>();
  knife._rootAnim = rest;
  Object& object = rest.AddChild("Knife");
  object.SetActive(false);
  knife._collider = object.Add<BoxCollider>(Vec3(1.1F, 0.8F, 1.1F), kUp * 0.2F).AsTrigger();
  knife._audioSource = AddAudioSourceComponent(object);
  object.Add<KnifeTap>()._knife = knife;
  Object& hand = object.AddChild("Hand");
  AddModel(hand, "Model", TrowelModel(), kZero, {0, 0, 8});
  Object& load = AddModel(hand, "Load", CementHeapModel(), {0, 0.06F, -0.1F});
  load.SetLocalScale({0.28F, 0.18F, 0.3F});
  load.SetActive(false);
  const auto due = [knife = Ref(knife)] { return knife->_anim->CurrentState() == "Idle"; };
  ShowWhile(AddMarker(object, kUp * 0.3F, 0.5F), due);
  AddIdleHint(object, {.at = kUp * 0.1F, .gesture = Gesture::kTap, .due = due});

  AnimationClip dip(kKnifeDipTime);
  dip.Move("Hand", {{0, kZero},
                    {0.15F, {0, 0.25F, 0}},
                    {0.25F, {0, 0.02F, 0}},
                    {0.55F, {-0.7F, -0.3F, -0.45F}},
                    {1, {-0.35F, 0.45F, -0.2F}, Ease::kOutQuad}})
      .Turn("Hand", {{0, kZero}, {0.25F, {0, 0, 14}}, {0.55F, {0, 0, -24}}, {1, {0, 0, 6}}})
      .Event(0.25F, [](Object& /*knife*/) { SoundSystem::PlayOneShot(SoundEvents::PUTT_KNIFE_TOOK); })
      .Event(0.5F, [load = Ref(load)](Object& /*knife*/) { load->SetActive(true); })
      .Event(0.5F, &PuttyKnife::SoundPlayPutKnifeGet)
      .Event(1, &PuttyKnife::TakedSolution);
  knife._anim =
      object.Add<Animator>()
          .AddState("Idle")
          .AddState("Dip", dip)
          .AddTransition({.from = "Idle", .to = "Dip", .when = Condition::Trigger(std::string(kTakeSolutionTrigger))});
}

}  // namespace

MortarPiece::MortarPiece(const platform::ContentNode& entry, const HouseShape& shape)
    : _place(TroughPlace(shape)),
      _tapAndPour(entry.Has("mixing") && entry["mixing"].Choice<bool>({{"hold", false}, {"tap_and_pour", true}})) {
  entry.AllowOnly({"kind", "mixing"});
}

void MortarPiece::BuildTapAndPour(HouseSite& site) const {
  auto& knife = site.AddPhase<PuttyKnife>(TypePhaseKey::MIXING_SOLUTION);
  knife._typeComplete = BuildPhase::TypeCompleteBuildPhase::ONLY_SELF;
  knife._speedAnimationScale = kToolPopTime;
  Frame(site, knife,
        {.work = {kTapAndPourArea.min + _place, kTapAndPourArea.max + _place},
         .pitch = kViewPitch,
         .context = FloorBeside(site.Shape())});

  Object& yard = AddWorkplace(knife);
  yard.SetLocalPosition(_place);
  yard.Add<PopsIn>();
  AddTapAndPourSet(yard);
  AddKnife(knife, yard);
  site.Store(knife);
  MeshRenderer& mortar = AddTub(site.AddFinished(knife).AddChild(kFullTroughName, _place));
  mortar.OwnMaterial().SetFloat(Mixer::kTimeCement, Mixer::kMixingTime);
}

void MortarPiece::Build(HouseSite& site) const {
  if (_tapAndPour) return BuildTapAndPour(site);
  auto& trough = site.AddPhase<Trough2>(TypePhaseKey::MIXING_SOLUTION);
  Frame(site, trough,
        {.work = {kWorkArea.min + _place, kWorkArea.max + _place},
         .pitch = kViewPitch,
         .context = FloorBeside(site.Shape())});

  Object& yard = AddWorkplace(trough);
  yard.SetLocalPosition(_place);
  yard.Add<PopsIn>();
  yard.AddChild("Progress bar", kProgressBarPlace);
  AddTub(yard);
  yard.Add<BowlPhase>();
  trough.cementHill = AddHeap(yard);
  AddBucket(trough, yard);
  AddSack(trough, yard);
  AddMixer(trough, site.Root().AddChild("Mixer stand", _place));
  trough._typeComplete = BuildPhase::TypeCompleteBuildPhase::FULL;

  site.Store(trough);
  MeshRenderer& mortar = AddTub(site.AddFinished(trough).AddChild(kFullTroughName, _place));
  mortar.OwnMaterial().SetFloat(Mixer::kTimeCement, Mixer::kMixingTime);
}

}  // namespace scenes
