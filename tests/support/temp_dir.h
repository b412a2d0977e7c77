#pragma once

#include "platform/temp_dir.h"

namespace test {

using platform::TempDir;

}  // namespace test
