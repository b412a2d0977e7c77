/*
 * Dresses the bolting and the dusting of a window with tools, captions, particles and sounds, and
 * leaves the work itself to the stage and the cleaner that it watches. Each late update, a tool
 * asks for the current bolt or the end of the stroke, and hands a target and a working flag to a
 * shared base that moves it and switches its sound. The end of the cleaning comes as an event
 * instead, which sends the sponge away and starts the closing effects.
 */
#include "scenes/house/pieces/window_tools.h"

#include <cmath>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/openings/dirt_cleaner.h"
#include "game/building/openings/screw_view.h"
#include "game/building/openings/window_bolts_stage.h"
#include "game/core/audio/sound_system.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/roof/roof_tools.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/openings.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

// Both the length of a fade and the wait before a tool appears, so a sponge that wakes with its
// pane pops in as the dust finishes settling.
constexpr float kFadeTime = 0.5F;

/// A tool that pops in, glides to where it is wanted and sounds while it works.
class HandTool : public Component {
 protected:
  // Each call covers 35% of the way that is left, so a gap of 1 shrinks to 0.65 and then to about
  // 0.42. The glide goes on only while this is called every frame.
  void Follow(Vec3 target, bool working, SoundEvents loop) {
    constexpr float kEagerness = 0.35F;
    GetObject().SetPosition(Lerp(GetObject().Position(), target, kEagerness));
    // The exchange stores the new state and yields the old one, so the loop starts or stops on a
    // change and not anew each frame.
    if (std::exchange(_working, working) == working) return;
    if (working) {
      SoundSystem::Play(loop, _source);
    } else {
      SoundSystem::Stop(_source);
    }
  }

  /// From -1 to 1 and back, `speed` radians a second.
  static float Sway(double speed) { return static_cast<float>(std::sin(GameTime() * speed)); }

 private:
  void OnCreate() override {
    _source = GetObject().Add<AudioSource>();
    GetObject().SetLocalScale(kZero);
    PopIn(GetObject()).SetDelay(kFadeTime);
  }
  // Follow may not run again once the tool is disabled, so a loop still playing is ended here.
  void OnDisable() override { SoundSystem::Stop(_source); }

  Ref<AudioSource> _source;
  bool _working = false;
};

class BoltDrill : public HandTool {
 public:
  // Set by the scene.
  Ref<WindowBoltsStage> _stage;
  Ref<Object> _body;
  Ref<Object> _bit;

 private:
  void OnLateUpdate() override {
    constexpr float kSpin = 25;
    constexpr float kLean = 55;
    const auto bolt = _stage->CurrentBolt();
    if (!bolt) return;
    // At work the gap trembles between 0.016 and 0.024; in waiting it swings between 0.14 and
    // 0.26, about once in 1.3 seconds.
    const float gap = bolt->IsAnimate ? 0.02F + 0.004F * Sway(70) : 0.2F + 0.06F * Sway(5);
    Follow(bolt->GetObject().Position() - GetObject().Forward() * gap, bolt->IsAnimate, SoundEvents::BOLT_TIGHTENING);
    // It leans toward the window's middle, so that it stays on the screen and never hides its bolt.
    _body->SetLocalRotation(AngleAxis(GetObject().LocalPosition().x * kLean, kUp));
    if (bolt->IsAnimate) _bit->SetLocalRotation(_bit->LocalRotation() * AngleAxis(kSpin, kForward));
  }
};

class Sponge : public HandTool {
 public:
  // Set by the scene.
  Ref<DirtCleaner> _cleaner;

 private:
  void OnLateUpdate() override {
    const auto stroke = _cleaner->StrokeEnd();
    // A stroke's end is measured from the pane's corner but the pane's own space from its middle,
    // hence the half taken off: (0.5, 0.5) becomes (0, 0). With no stroke, the height sways twice
    // as fast as the width, which draws a figure of eight lying on its side.
    const Vec3 at = stroke ? Vec3(*stroke - 0.5F, -0.09F) : Vec3(0.22F * Sway(2.5), 0.08F * Sway(5) - 0.15F, -0.35F);
    Follow(_cleaner->GetObject().ToWorld(at), stroke.has_value(), SoundEvents::PAINTING);
    GetObject().SetLocalRotation(AngleAxis(12 + (stroke ? 9 * Sway(16) : 0), kForward));
  }
};

// The first alpha is set at once, so that the old one is not seen before the tween's first step.
// The callback keeps a reference to the renderer, which must outlive the tween.
void Fade(MeshRenderer& film, float from, float to) {
  film._tint.a = from;
  TweenValue(film, from, to, kFadeTime, [&film](float alpha) { film._tint.a = alpha; });
}

class Settling : public Component {
  void OnEnable() override { Fade(GetObject().Get<MeshRenderer>(), 0, 1); }
};

MeshPtr SpongeModel() {
  return CachedModel("Sponge", [](MeshBuilder& model) {
    model.BevelBox({0.34F, 0.23F, 0.11F}, 0.04F, palette::kYellow).Smooth();
    model.BevelBox({0.35F, 0.24F, 0.04F}, 0.015F, palette::kTeal, {.at = {0, 0, 0.05F}});
    for (int pore = 0; pore < 7; ++pore) {
      // The sponge's front is at z -0.055, half its depth of 0.11; the pores lie 0.002 before it,
      // so as not to share its plane.
      const Vec3 at{0.037F * static_cast<float>(pore - 3), 0.06F * Scatter(pore), -0.057F};
      model.Disc(0.014F, palette::kAccent, {.at = at, .turn = {-90, 0, 0}}, 6);
    }
  });
}

ParticleSettings Sparkles() {
  const MeshPtr star = CachedModel("Sparkle", [](MeshBuilder& model) {
    model.Extrude({{0, 0.5F}, {0.1F, 0}, {0, -0.5F}, {-0.1F, 0}}, 0.05F, {});
    model.Extrude({{0.5F, 0}, {0, -0.1F}, {-0.5F, 0}, {0, 0.1F}}, 0.05F, {}).All().Around(3);
  });
  return {.mesh = star,
          .material = UnlitMaterial(),
          .colors = {palette::kWhite, palette::kYellow},
          .burst = 9,
          .rate = 22,
          .duration = 0.5F,
          .area = {kWindowSize * 0.9F, 0},
          .speed = 0.2F,
          .lifetime = 0.7F,
          .size = 0.26F,
          .growth = 0,
          .gravity = 0};
}

}  // namespace

void AddBoltDrill(WindowBoltsStage& stage) {
  Object& tool = stage.GetObject().AddChild("Drill", {0, kWindowSize.y / 2, -1});
  auto& drill = tool.Add<BoltDrill>();
  drill._stage = stage;
  Object& body = tool.AddChild("Body");
  drill._body = body;
  // The scale goes on the body because the pop-in works on the tool's own.
  body.SetLocalScale(Vec3(0.62F));
  drill._bit = ShowDrill(body);

  ParticleSettings shavings = ClippingParticles(palette::kPaleWood);
  shavings.size = 0.03F;
  shavings.speed = 0.9F;
  shavings.rate = 24;
  shavings.area = kZero;
  PlayWhile(AddParticles(tool, shavings), [&stage] { return stage.CurrentBolt() && stage.CurrentBolt()->IsAnimate; });
}

// Past the first house no hand shows the hold, and the arrow over the next bolt reads as a place to tap: a tap turns it
// a little way, and a newcomer tapped on.
void AddTurnWords(WindowBoltsStage& stage) {
  constexpr int kLetGo = kFramesPerSecond;
  // `up` counts the calls since the pointer was last held, so the condition has to be asked once a
  // frame. It counts on while no bolt can be turned, and the caption may then show as soon as one
  // can.
  AddCaptionWhile(stage.GetObject(), "Hold anywhere to turn the bolts", [stage = Ref(stage), up = 0]() mutable {
    up = Input().PointerHeld() ? 0 : up + 1;
    const Ref<ScrewView> bolt = stage->CurrentBolt();
    return bolt && bolt->IsInteractable && up > kLetGo;
  });
}

void AddSponge(Object& window, DirtCleaner& cleaner) {
  Object& sponge = AddModel(window, "Sponge", SpongeModel());
  sponge.Add<Sponge>()._cleaner = cleaner;
  const ParticleSettings suds{.colors = {palette::kWhite, palette::kSky},
                              .rate = 30,
                              .area = {0.3F, 0.2F, 0},
                              .spread = 180,
                              .speed = 0.15F,
                              .lifetime = 0.5F,
                              .size = 0.06F,
                              .growth = 0.2F,
                              .gravity = 0.6F};
  PlayWhile(AddParticles(sponge, suds), [&cleaner] { return cleaner.StrokeEnd().has_value(); });
  cleaner.OnCleaningComplete.Add(sponge, [&sponge] { PopOut(sponge); });
}

void AddRubCue(Object& window, const DirtCleaner& cleaner) {
  AddCaptionWhile(window, "Rub the dusty glass", [cleaner = Ref(cleaner)] {
    // The pane is inactive once it is clean, so a finger still held after the last stroke brings
    // up no caption.
    return Input().PointerHeld() && cleaner->IsCleaningAllowed() && !cleaner->StrokeEnd() &&
           cleaner->GetObject().IsActive();
  });
}

void AddDustEffects(Object& window, DirtCleaner& cleaner) {
  Object& pane = cleaner.GetObject();
  pane.Add<Settling>();

  // The pane goes at once, so a twin lets the last smudges fade.
  Object& twin = window.AddChild("Last smudges", pane.LocalPosition());
  twin.SetLocalScale(pane.LocalScale());
  // Hidden until the cleaning is complete, or it would lay a second coat of dust over the pane.
  twin.SetActive(false);
  MeshRenderer& smudges = *ShowMesh(twin, pane.Get<MeshRenderer>().SharedMesh(), cleaner._cleanableMaterial);
  smudges.OwnMaterial().SetTexture(DirtCleaner::PaintMap, cleaner._texture);

  auto& sparkles = AddParticles(window.AddChild("Sparkles", pane.LocalPosition() - kForward * 0.2F), Sparkles());
  cleaner.OnCleaningComplete.Add(window, [&smudges, &sparkles] {
    smudges.GetObject().SetActive(true);
    Fade(smudges, 1, 0);
    sparkles.Play();
    SoundSystem::PlayOneShot(SoundEvents::WINDOW_INSTALLATION);
  });
}

}  // namespace scenes
