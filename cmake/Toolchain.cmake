if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} frees temporaries inside co_await expressions twice. "
                      "Use clang-19, as the presets do: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
# With clang, the std::stable_sort of libstdc++ 12 warns about its own insides.
add_compile_options(-Wno-deprecated-declarations)
# A seed is one game on every CPU: no fused multiply-add where the source has none (64-bit ARM would fuse a*b+c), and a
# plain char that is signed everywhere, as on x86-64.
add_compile_options(-ffp-contract=off -fsigned-char)

if(QUIETCRAFT_PRECOMPILE)
  # Lets ccache reuse a precompiled header and what was built with it.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(QUIETCRAFT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Lists every source file below the given folders.
function(glob_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers and glm for a target, and any further headers named.
function(precompile_headers target)
  if(NOT QUIETCRAFT_PRECOMPILE)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <vector> <fmt/core.h> ${PROJECT_SOURCE_DIR}/src/engine/core/math.h ${ARGN})
endfunction()
