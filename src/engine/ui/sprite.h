#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

class Texture;

/// A picture for the interface: a drawing from content/icons, or a texture such as an item's portrait.
struct Sprite {
  std::string icon;  ///< The drawing's file name without ".svg".
  std::shared_ptr<Texture> texture;

  static Sprite Icon(std::string name) { return {std::move(name), nullptr}; }
  static Sprite Of(std::shared_ptr<Texture> picture) { return {{}, std::move(picture)}; }

  explicit operator bool() const { return !icon.empty() || texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
