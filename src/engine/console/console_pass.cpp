/*
 * Draws the debug console with Dear ImGui and passes the window's SDL events to it. Each Draw asks
 * DebugConsole which tab is open; with none it returns before touching ImGui, and the first open
 * tab triggers the one-time SetUp. The option widgets change nothing themselves: they call Run and
 * Set, which queue work inside DebugConsole for a later frame. Drawing, the event hook and the
 * destructor share two flags that tell whether ImGui exists and whether its OpenGL half came up.
 */
#include "engine/console/console_pass.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/resources.h"
#include "platform/window.h"
#include "engine/console/debug_console.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "fonts/Quicksand-Bold.ttf";
// The font height is the window's pixel height divided by this: 1080 gives about 24.5, while 440
// would give 10 and is raised to kSmallestFont.
constexpr float kLinesToAWindow = 44;
constexpr float kSmallestFont = 16;
/// The rest of the window goes on showing the game.
constexpr float kHeightShare = 0.72F;
constexpr float kValueWidthShare = 0.45F;

// Keep this in the order of ConsoleTab's enumerators: DrawConsole indexes it with the tab's
// numeric value.
constexpr auto kTabs = std::to_array<std::pair<ConsoleTab, const char*>>(
    {{ConsoleTab::kOptions, "Options"}, {ConsoleTab::kLog, "Log"}, {ConsoleTab::kGameEvents, "Game events"}});

ImVec4 ColorOf(platform::LogLevel level) {
  if (level == platform::LogLevel::kError) return {1, 0.55F, 0.5F, 1};
  if (level == platform::LogLevel::kWarning) return {1, 0.8F, 0.35F, 1};
  return ImGui::GetStyleColorVec4(ImGuiCol_Text);
}

// A click here changes only the console's own state. DrawConsole holds the tab by value, so the
// body still shows the previous tab until the next frame.
void DrawTabs(DebugConsole& console) {
  for (const auto& [tab, name] : kTabs) {
    const bool isOpen = console.OpenTab() == tab;
    ImGui::PushStyleColor(ImGuiCol_Button,
                          ImGui::GetStyleColorVec4(isOpen ? ImGuiCol_TabActive : ImGuiCol_TabUnfocused));
    if (ImGui::Button(name)) console.Open(tab);
    ImGui::PopStyleColor();
    ImGui::SameLine();
  }
  if (ImGui::Button("Close")) console.Close();
  ImGui::Separator();
}

void DrawChoices(DebugConsole& console, const ConsoleOption& option) {
  // A current value that matches none of the choices leaves the closed box blank rather than
  // failing.
  const auto current = std::ranges::find(option.choices, option.get(), &ConsoleOption::Choice::value);
  if (!ImGui::BeginCombo(option.name.c_str(), current != option.choices.end() ? current->name.c_str() : "")) return;
  for (const auto& [name, value] : option.choices) {
    if (ImGui::Selectable(name.c_str(), value == option.get())) console.Set(option.name, value);
  }
  // ImGui wants EndCombo only after a BeginCombo that returned true, hence the early return above.
  ImGui::EndCombo();
}

// The kind of row follows from which members are filled: `run` is tested first, so an action needs
// no `get`, while every other option must have both `get` and `set`.
void DrawOptions(DebugConsole& console) {
  const float width = ImGui::GetContentRegionAvail().x;
  ImGui::PushItemWidth(width * kValueWidthShare);
  for (const ConsoleOption& option : console.Options()) {
    if (option.run) {
      if (ImGui::Button(option.name.c_str(), {width, 0})) console.Run(option.name);
    } else if (!option.choices.empty()) {
      // The number is read afresh each frame into a local, and Enter confirms typed text, so
      // typing 120 does not set 1 and 12 on the way.
      DrawChoices(console, option);
    } else if (int value = option.get();
               ImGui::InputInt(option.name.c_str(), &value, 1, 1, ImGuiInputTextFlags_EnterReturnsTrue)) {
      console.Set(option.name, value);
    }
  }
  ImGui::PopItemWidth();
}

void DrawLines(const std::deque<ConsoleLine>& lines) {
  ImGui::PushTextWrapPos();
  for (const ConsoleLine& line : lines) {
    if (line.count > 1) {
      // The text goes through "%s" because a logged line may itself contain percent signs, which
      // ImGui would take for format codes.
      ImGui::TextColored(ColorOf(line.level), "%s  (%d times)", line.text.c_str(), line.count);
    } else {
      ImGui::TextColored(ColorOf(line.level), "%s", line.text.c_str());
    }
  }
  ImGui::PopTextWrapPos();
  // Follows new lines only while the view is already at the bottom, so someone who has scrolled up
  // to read is not pulled away.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void DrawConsole(DebugConsole& console, ConsoleTab tab) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen.x, screen.y * kHeightShare});
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  DrawTabs(console);
  // Each tab's child has its own name and so keeps its own scroll position, while the tab buttons
  // stay put above it. EndChild is due whatever BeginChild returns.
  ImGui::BeginChild(kTabs[static_cast<std::size_t>(tab)].second);
  switch (tab) {
    case ConsoleTab::kOptions: DrawOptions(console); break;
    case ConsoleTab::kLog: DrawLines(console.Log()); break;
    case ConsoleTab::kGameEvents: DrawLines(console.GameEvents()); break;
  }
  ImGui::EndChild();
  ImGui::End();
}

// Needs a current ImGui context, and must run before the first frame because the font atlas is
// built then. All spacing scales with the font: size 24 gives a gap of 8 and window padding of 16.
void SetStyle(float fontSize) {
  ImGui::GetIO().Fonts->AddFontFromFileTTF(platform::ResourcePath(kFontFile).c_str(), fontSize);
  ImGuiStyle& style = ImGui::GetStyle();
  const float gap = fontSize / 3;
  style.WindowPadding = {2 * gap, 2 * gap};
  style.FramePadding = {2 * gap, gap};
  style.ItemSpacing = {gap, gap};
  style.FrameRounding = gap;
  style.WindowBorderSize = 0;
  style.Colors[ImGuiCol_WindowBg] = {0.11F, 0.15F, 0.2F, 1};
}

class ConsolePass : public OverlayPass {
 public:
  // The hook captures `this`, so the pass must stay at one address; that is why copying is deleted
  // and the destructor removes the hook first.
  explicit ConsolePass(platform::Window& window) : _window(window) {
    _window.SetEventHook([this](const SDL_Event& event) { return Take(event); });
  }
  ConsolePass(const ConsolePass&) = delete;
  ConsolePass& operator=(const ConsolePass&) = delete;

  ~ConsolePass() override {
    _window.SetEventHook({});
    if (!_isSetUp) return;
    // After a failed OpenGL start only the SDL half and the context exist, so only those are taken
    // down.
    if (_canDraw) ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }

  void Draw(const OverlayFrame& frame) override {
    auto& console = frame.runtime.GetSlot<DebugConsole>();
    const std::optional<ConsoleTab> tab = console.OpenTab();
    if (!tab) return;
    // The flag is set whatever SetUp's outcome, so a failed start is not tried again.
    if (!std::exchange(_isSetUp, true)) SetUp(frame.pixelHeight);
    if (!_canDraw) {
      platform::LogError("The debug console cannot draw on this display");
      // Closing ends the attempt, so the error is logged once per opening and not every frame.
      console.Close();
      return;
    }
    // The backends go first: they supply the display size, timing and font texture that
    // ImGui::NewFrame relies on.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawConsole(console, *tab);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }

 private:
  // Runs once, so the font keeps the size that suited the window when the console first opened.
  void SetUp(int pixelHeight) {
    ImGui::CreateContext();
    // Keeps ImGui from writing its settings file to the working directory.
    ImGui::GetIO().IniFilename = nullptr;
    SetStyle(std::max(kSmallestFont, static_cast<float>(pixelHeight) / kLinesToAWindow));
    ImGui_ImplSDL2_InitForOpenGL(_window.Handle(), _window.GlContext());
    _canDraw = ImGui_ImplOpenGL3_Init("#version 300 es");
  }

  // True withholds the event from the game. Releases pass through, so a press or key begun before
  // the console opened can still end in the game. Testing _canDraw first also keeps events away
  // from ImGui before its context exists.
  bool Take(const SDL_Event& event) const {
    if (!_canDraw || !Slot<DebugConsole>().OpenTab()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN: return true;
      // Keys are withheld only while ImGui wants them, as when a number is being typed.
      case SDL_KEYDOWN: return ImGui::GetIO().WantCaptureKeyboard;
      default: return false;
    }
  }

  platform::Window& _window;
  bool _isSetUp = false;
  bool _canDraw = false;
};

}  // namespace

std::unique_ptr<OverlayPass> MakeConsolePass(platform::Window& window) {
  return std::make_unique<ConsolePass>(window);
}

}  // namespace engine
