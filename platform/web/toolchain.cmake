# Settings of the WebAssembly build (Debian's Emscripten, configured with
# `emcmake cmake`). The engine and the game compile as they are; exceptions
# stay on, so that a damaged save is set aside instead of ending the module.

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# nlohmann/json is header-only; the toolchain only searches its own sysroot,
# so the Debian headers are copied beside the build.
set(CAFE_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
find_path(CAFE_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT CAFE_NLOHMANN_DIR)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (tools/setup.sh)")
endif()
file(COPY ${CAFE_NLOHMANN_DIR}/nlohmann DESTINATION ${CAFE_WEB_INCLUDE})
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CAFE_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# Emscripten's optimising link steps run node scripts that need Debian's
# acorn; the output runs on node 20 only without its experimental fetch.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
find_program(CAFE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CAFE_NODE};--no-experimental-fetch CACHE STRING "" FORCE)
