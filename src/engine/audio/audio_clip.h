#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound file and its length. Only a sound device ever reads the file.
struct AudioClip {
  std::string path;
  float length = 0;  ///< In seconds, at pitch 1.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
