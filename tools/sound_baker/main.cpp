/*
 * Bakes each recipe named on the command line into one or more WAV files and lists them in
 * index.json under the recipe's event name, its file stem in upper case. The index is written
 * last, so an exception from any recipe ends the run without a new index, while waves already
 * saved stay in the folder.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/json.h"
#include "master.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

/// Writes every variant of a recipe and gives their entries for the index.
platform::Json Bake(const fs::path& recipeFile, const fs::path& folder) {
  const Recipe recipe = Recipe::Read(platform::ContentNode::LoadFile(recipeFile));
  platform::Json clips = platform::Json::array();
  for (int variant = 0; variant < recipe.variants; ++variant) {
    // Variants are numbered from 1 in the names: a stem of step with two variants gives step_1.wav
    // and step_2.wav.
    const std::string file = fmt::format("{}_{}.wav", recipeFile.stem().string(), variant + 1);
    const platform::Wave wave = Master(recipe, Synthesise(recipe, variant));
    wave.Save(folder / file);
    clips.push_back({{"file", file},
                     {"seconds", wave.Seconds()},
                     {"volume", recipe.volume},
                     {"pitch_spread", recipe.pitchSpread},
                     {"loop", recipe.loop}});
  }
  return clips;
}

void BakeAll(const fs::path& folder, std::span<char*> recipeFiles) {
  fs::create_directories(folder);
  platform::Json index = platform::Json::object();
  for (const fs::path recipeFile : recipeFiles) {
    std::string event = recipeFile.stem();
    // The letter is taken as unsigned char because toupper is undefined for other negative values.
    std::ranges::transform(event, event.begin(), [](unsigned char letter) { return std::toupper(letter); });
    // Recipes from different folders that share a stem also share this entry, and the later one
    // replaces it.
    index[event] = Bake(recipeFile, folder);
  }
  platform::WriteFile(folder / "index.json", platform::DumpJson(index));
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  // The program's own name counts as the first argument. Wrong usage exits with 2, a failed bake
  // with 1.
  if (arguments.size() < 3) {
    std::fputs("Usage: sound_baker OUTPUT_FOLDER RECIPE...\n", stderr);
    return 2;
  }
  try {
    baker::BakeAll(arguments[1], arguments.subspan(2));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
