/*
 * Reads a recipe from a content node and checks it on the way. Recipe::Read takes the clip's own
 * fields and then goes through the layers; each gets its sound from ReadTimbre and its strikes
 * from either a score of notes or plain hits. Every AllowOnly list names the keys accepted at its
 * level, so a new key has to be added there as well as read.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace baker {
namespace {

using platform::ContentNode;

float Positive(const ContentNode& node) {
  if (node.Number() <= 0) node.Fail("must be above 0");
  return node.Number();
}

float Positive(const ContentNode& node, float fallback) {
  // The fallback is not checked, which is how hold can default to 0 although a written 0 is
  // refused.
  return node.Exists() ? Positive(node) : fallback;
}

Wobble ReadWobble(const ContentNode& node) {
  // Without the key the wobble keeps its default values; otherwise it takes two numbers, the rate
  // first and then the depth.
  if (!node.Exists()) return {};
  const std::vector<float> numbers = node.Numbers(2);
  return {.hz = numbers[0], .depth = numbers[1]};
}

Timbre ReadTimbre(const ContentNode& node) {
  Timbre timbre{.glide = Positive(node["glide"], 1),
                .glideSeconds = Positive(node["glide_seconds"], 0.05F),
                .tremolo = ReadWobble(node["tremolo"]),
                .vibrato = ReadWobble(node["vibrato"]),
                .attack = Positive(node["attack"], 0.001F),
                .hold = Positive(node["hold"], 0),
                .steady = node["steady"].Flag(false)};
  // Decay has no fallback: every timbre that is not steady must give one.
  if (!timbre.steady) timbre.decay = Positive(node["decay"]);
  if (node.Has("noise")) timbre.noiseQ = Positive(node["noise"]);
  for (const ContentNode& partial : node["partials"].Items()) {
    timbre.partials.push_back(
        {.ratio = Positive(partial[0]), .gain = partial[1].Number(), .ring = Positive(partial[2], 1)});
  }
  // A timbre always has at least one partial; this one has the default values.
  if (timbre.partials.empty()) timbre.partials.emplace_back();
  return timbre;
}

/// Empty for a text that names no note.
std::optional<float> NoteFrequency(std::string_view note) {
  // A letter's place in this text is its semitone above C, and the dots hold the places of the
  // sharps: C is 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  constexpr float kConcertA = 440;
  // A4 by the sum below: 9 for the letter and 12 * 4 for the octave.
  constexpr int kConcertASemitone = 57;
  // The octave is a single digit at the end, and what lies between it and the letter may only be
  // one sharp.
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '9') return std::nullopt;
  const std::string_view accidental = note.substr(1, note.size() - 2);
  if (!accidental.empty() && accidental != "#") return std::nullopt;
  // C#5 gives 0 + 1 + 60 = 61, four semitones above concert A, or about 554.4 Hz. A sharp may run
  // into the next letter: E#4 and F4 both give 53.
  const int semitone = static_cast<int>(kScale.find(note[0]) + accidental.size()) + (12 * (note.back() - '0'));
  return kConcertA * std::exp2(static_cast<float>(semitone - kConcertASemitone) / 12);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find(separator));
    // Empty words are dropped, so extra spaces between chords take up no time.
    if (!word.empty()) words.push_back(word);
    // The last word has no separator after it, hence the min.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
  }
  return words;
}

std::vector<Strike> ReadScore(const ContentNode& node) {
  const float step = Positive(node["step"]);
  std::vector<Strike> strikes;
  float at = node["at"].Number(0);
  for (const ContentNode& bar : node["notes"].Items()) {
    const std::string text = bar.Text();
    for (const std::string_view chord : Split(text, ' ')) {
      // A lone dot is a rest: it adds no strike, yet the time below still moves on. With a step of
      // 0.25, "C4+E4 . G4" strikes C4 and E4 at 0 and G4 at 0.5. Bars follow one another without a
      // reset.
      for (const std::string_view note : Split(chord == "." ? "" : chord, '+')) {
        const std::optional<float> hz = NoteFrequency(note);
        // The next line reads hz without a check and so counts on Fail not returning.
        if (!hz) bar.Fail(std::string(note) + " is no note");
        strikes.push_back({.at = at, .hz = *hz});
      }
      at += step;
    }
  }
  return strikes;
}

std::vector<Strike> ReadHits(const ContentNode& node) {
  const float hz = Positive(node["hz"]);
  // A single number, or no "at" whatsoever, makes one strike, by default at 0.
  if (!node["at"].IsArray()) return {{.at = node["at"].Number(0), .hz = hz}};
  std::vector<Strike> strikes;
  for (const ContentNode& at : node["at"].Items()) strikes.push_back({.at = at.Number(), .hz = hz});
  return strikes;
}

Layer ReadLayer(const ContentNode& node) {
  node.AllowOnly({"is", "hz", "noise", "partials", "glide", "glide_seconds", "tremolo", "vibrato", "attack", "hold",
                  "decay", "steady", "db", "at", "notes", "step", "scatter", "uneven", "width"});
  Layer layer{.timbre = ReadTimbre(node),
              .strikes = node.Has("notes") ? ReadScore(node) : ReadHits(node),
              .uneven = node["uneven"].Number(0),
              .width = node["width"].Number(0)};
  // Done here, after either reader, so that scores and hits get the same check and the same level.
  for (Strike& strike : layer.strikes) {
    if (strike.at < 0) node["at"].Fail("must not be negative");
    strike.decibels = node["db"].Number(0);
  }
  if (const ContentNode scatter = node["scatter"]; scatter.Exists()) {
    scatter.AllowOnly({"count", "seconds", "octaves", "fade"});
    layer.scatter = {.count = scatter["count"].Integer(),
                     .seconds = Positive(scatter["seconds"]),
                     .octaves = scatter["octaves"].Number(0),
                     .fade = scatter["fade"].Number(0)};
  }
  return layer;
}

}  // namespace

Recipe Recipe::Read(const ContentNode& node) {
  constexpr float kDefaultRate = 32000;
  node.AllowOnly(
      {"seconds", "rate", "stereo", "loop", "loudness", "variants", "volume", "pitch_spread", "reverb", "layers"});
  // The length has no fallback, so each recipe must state one above 0.
  Recipe recipe{.seconds = Positive(node["seconds"]),
                .rate = static_cast<int>(Positive(node["rate"], kDefaultRate)),
                .stereo = node["stereo"].Flag(false),
                .loop = node["loop"].Flag(false),
                .loudness = node["loudness"].Number(),
                .variants = static_cast<int>(Positive(node["variants"], 1)),
                .volume = Positive(node["volume"], 1),
                .pitchSpread = node["pitch_spread"].Number(0)};
  if (const ContentNode reverb = node["reverb"]; reverb.Exists()) {
    recipe.reverb = {.mix = Positive(reverb["mix"]), .seconds = Positive(reverb["seconds"])};
  }
  for (const ContentNode& layer : node["layers"].Items()) {
    recipe.layers.push_back(ReadLayer(layer));
    // Checked here because a layer does not know whether its recipe loops. A steady timbre reads
    // no decay, so it is accepted only in a loop.
    if (recipe.layers.back().timbre.steady && !recipe.loop) layer["steady"].Fail("needs a loop");
  }
  if (recipe.layers.empty()) node["layers"].Fail("must not be empty");
  return recipe;
}

}  // namespace baker
