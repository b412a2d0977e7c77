#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/platform.h"
#include "engine/core/runtime.h"

namespace benchmarks {

/// A launch without a window, over a data folder that goes with it.
class Launch {
 public:
  void Step() { _runtime.Step(); }

 private:
  struct Folder {
    Folder() {
      if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Cannot create " + path);
    }
    Folder(const Folder&) = delete;
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "quietcraft-benchmark-XXXXXX";
  };

  Folder _folder;
  engine::Runtime _runtime{{.dataDir = _folder.path}, 1};
};

}  // namespace benchmarks
