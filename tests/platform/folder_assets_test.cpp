/*
 * Builds small asset trees in fresh temporary folders and checks what the asset sources list and
 * read from them. The first test writes the same files to disk and to memory, then puts one set of
 * expectations to both through the shared AssetSource interface, with extra checks for what only a
 * disk can hold. The second fills a folder with symbolic links and a FIFO and compares files()
 * with the entries of list() that isFile() accepts. Each test removes its folder as its last step.
 */
#include "platform/common/folder_assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets.h"

namespace {

namespace fs = std::filesystem;

// The data folder and the in-memory files answer alike: the loader and the
// renderer see no difference between them.
TEST(AssetSources, FolderAndMemoryListAndReadAlike) {
  // mkdtemp writes the final name over the six X's in place, so the pattern has to be a mutable
  // string, and it is a usable path only after the call.
  std::string pattern = (fs::temp_directory_path() / "cafe-escape-assets-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  engine::MemoryAssets memory;
  // The scene files stand out of name order, so the sorted lists expected below cannot come from
  // insertion order. One file is empty, and the sound has a zero byte inside, kept by the explicit
  // length 5.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"settings.json", "{}"},
      {"art/cup.svg", "<svg/>"},
      {"art/items/ladle.svg", "<svg id=\"ladle\"/>"},
      {"scenes/Title/10_b.json", "{\"objects\": []}"},
      {"scenes/Title/00_a.json", ""},
      {"sounds/Bite1.mp3", std::string("ID3\0\x01", 5)},
  };
  for (const auto& [path, bytes] : files) {
    fs::create_directories((root / path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before anything reads it.
    std::ofstream(root / path, std::ios::binary) << bytes;
    memory.write(path, bytes);
  }
  // Opening a FIFO for reading normally blocks until a writer comes, so a source that tried to
  // read this one could hang the test.
  ASSERT_EQ(::mkfifo((root / "scenes" / "Title" / "20_pipe.json").c_str(), 0600), 0);
  const platform::FolderAssets folder(root);

  for (const engine::AssetSource* source :
       {static_cast<const engine::AssetSource*>(&folder), static_cast<const engine::AssetSource*>(&memory)}) {
    const bool isFolder = source == &folder;
    SCOPED_TRACE(isFolder ? "folder" : "memory");
    EXPECT_EQ(source->list(""), (std::vector<std::string>{"art/", "scenes/", "settings.json", "sounds/"}));
    EXPECT_EQ(source->list("art"), (std::vector<std::string>{"cup.svg", "items/"}));
    EXPECT_TRUE(source->list("scenes/Nowhere").empty());
    EXPECT_EQ(source->files("art"), (std::vector<std::string>{"cup.svg"}));
    EXPECT_EQ(source->files("scenes/Title"), (std::vector<std::string>{"00_a.json", "10_b.json"}))
        << "a FIFO is no file";
    EXPECT_TRUE(source->files("scenes/Nowhere").empty());
    for (const auto& [path, bytes] : files) {
      EXPECT_TRUE(source->isFile(path)) << path;
      const engine::AssetFile read = source->read(path, 1000);
      EXPECT_TRUE(read.ok()) << path << ": " << read.problem;
      EXPECT_EQ(read.bytes, bytes) << path;
    }
    EXPECT_FALSE(source->isFile("art"));
    EXPECT_EQ(source->read("art/tea.svg", 1000).state, engine::AssetFile::State::Missing);
    // The file holds 17 bytes, so a limit of 5 must give Failed with a reason, not the first 5
    // bytes.
    const engine::AssetFile tooLarge = source->read("art/items/ladle.svg", 5);
    EXPECT_EQ(tooLarge.state, engine::AssetFile::State::Failed);
    EXPECT_NE(tooLarge.problem.find("larger than 5 bytes"), std::string::npos) << tooLarge.problem;
    if (isFolder) {
      // What is not a file is listed, so the loader can name it, and never read.
      EXPECT_EQ(source->list("scenes/Title"),
                (std::vector<std::string>{"00_a.json", "10_b.json", "20_pipe.json"}));
      EXPECT_EQ(source->read("art", 1000).state, engine::AssetFile::State::Failed);
      EXPECT_EQ(source->read("scenes/Title/20_pipe.json", 1000).state, engine::AssetFile::State::Failed);
      EXPECT_FALSE(source->isFile("scenes/Title/20_pipe.json"));
    }
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

// A folder's files are what isFile finds, links followed, whichever way the
// listing learns an entry's kind.
TEST(AssetSources, AFoldersFilesAreWhatIsFileFinds) {
  std::string pattern = (fs::temp_directory_path() / "cafe-escape-assets-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  fs::create_directories(root / "art" / "items");
  std::ofstream(root / "art" / "cup.svg") << "<svg/>";
  // A relative link target is resolved from the link's own folder, so this one reaches
  // art/cup.svg.
  fs::create_symlink("cup.svg", root / "art" / "mug.svg");
  // The next three links lead to no file: a missing target, a folder, and the link itself.
  fs::create_symlink("nowhere.svg", root / "art" / "gone.svg");
  fs::create_symlink("items", root / "art" / "things.svg");
  fs::create_symlink("loop.svg", root / "art" / "loop.svg");
  ASSERT_EQ(::mkfifo((root / "art" / "pipe.svg").c_str(), 0600), 0);
  const platform::FolderAssets folder(root);
  EXPECT_EQ(folder.files("art"), (std::vector<std::string>{"cup.svg", "mug.svg"}));
  std::vector<std::string> byIsFile;
  for (const std::string& entry : folder.list("art"))
    if (folder.isFile("art/" + entry)) byIsFile.push_back(entry);
  // Comparing the vectors checks the order as well as the names.
  EXPECT_EQ(folder.files("art"), byIsFile);
  std::error_code ec;
  fs::remove_all(root, ec);
}

} // namespace
