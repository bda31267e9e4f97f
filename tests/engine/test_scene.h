/*
 * Gives each test a throwaway data folder holding one picture and one sound, with an asset reader
 * over it, and deletes the folder when the object goes.
 */
#pragma once
// A small scene written to a temporary data folder, for the engine tests.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/controller.h"
#include "platform/common/folder_assets.h"

namespace testing_support {

class TempData {
public:
  TempData() : root(freshRoot()), assets(root) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "art");
    std::filesystem::create_directories(root / "sounds");
    write(
        "art/box.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#C8A27C"/></svg>)");
    write("sounds/click.mp3", "RIFF");
  }
  ~TempData() {
    // The error_code form reports a failed removal instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  void write(const std::string& relative, const std::string& text) {
    const auto p = root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Declared before assets, which is built from it: members are initialised in declaration order.
  std::filesystem::path root;
  platform::FolderAssets assets; // the folder, as the game reads it

private:
  // The process id separates test programs running side by side, the counter separates objects
  // within one.
  static std::filesystem::path freshRoot() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("cafe-engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  }
};

} // namespace testing_support
