#pragma once
// Where the save's files live: a few named files in one place (a folder on
// the desktop, a key-value database in the browser). A storage only keeps
// bytes under names; which file is the save, which the backup, and what
// counts as damaged is decided by SaveFile.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// How a storage call went; `error` says why it failed, for the log.
struct StorageResult {
  bool ok = true;
  std::string error;
  static StorageResult failed(std::string why) { return {false, std::move(why)}; }
};

// One file as read.
struct StoredFile {
  enum class State { Found, Missing, Unreadable };
  State state = State::Missing;
  std::string bytes; // Found
  std::string error; // Unreadable: why
};

// Runs the save's writes, one at a time, in the order they are handed over.
// The plain worker runs each at once on the caller's thread; a storage whose
// writes wait on a disk runs them on a thread of its own, so that no frame
// waits for the disk.
class SaveWorker {
public:
  virtual ~SaveWorker() = default;
  // Hands over a write. Only the latest save matters: a write handed over
  // before and not started yet is dropped for this one.
  virtual void post(std::function<void()> write) = 0;
  // Returns once every write handed over has run.
  virtual void finish() = 0;
  // Drops the write not started yet; returns once the running one is done.
  virtual void cancel() = 0;
  // No write is waiting or running: what they did is seen by the caller.
  virtual bool idle() = 0;
};

// Runs each write as it is handed over.
class AtOnceWorker final : public SaveWorker {
public:
  void post(std::function<void()> write) override { write(); }
  void finish() override {}
  void cancel() override {}
  bool idle() override { return true; }
};

class SaveStorage {
public:
  virtual ~SaveStorage() = default;

  // Where the save's writes to this storage run: at once by default. While
  // a write runs on a worker's thread, only that thread uses the storage;
  // the save waits for the worker before it reads or removes anything.
  virtual SaveWorker& worker() { return atOnce_; }

  // The whole content of a file.
  virtual StoredFile read(const std::string& name) = 0;
  // Gives a file new content at once: whenever the app stops, the file holds
  // its old content or the new one, and once this returns ok the new content
  // survives a power cut.
  virtual StorageResult write(const std::string& name, const std::string& bytes) = 0;
  // Makes `to` a copy of `from`, replacing `to` at once as `write` does.
  virtual StorageResult copy(const std::string& from, const std::string& to) = 0;
  // Renames a file (whatever kind of entry it is), replacing `to`.
  virtual StorageResult move(const std::string& from, const std::string& to) = 0;
  // Removes a file and what an interrupted write of it left behind; a file
  // that is not there is no error.
  virtual StorageResult remove(const std::string& name) = 0;
  // The name of every entry in the storage.
  virtual std::vector<std::string> list() = 0;
  // A cheap mark of a file's present content: it changes whenever the file
  // is written, replaced or edited, by this app or anyone else. Empty when
  // the file is not there or the storage cannot tell (then the save reads
  // the file to learn what it holds).
  virtual std::string stamp(const std::string& name) { return (void)name, std::string(); }

private:
  AtOnceWorker atOnce_;
};

// A storage in memory: for tests, benchmarks and back-ends that keep the
// save elsewhere themselves. Calls can be made to fail, to test the rules
// around them.
class MemoryStorage final : public SaveStorage {
public:
  StoredFile read(const std::string& name) override;
  StorageResult write(const std::string& name, const std::string& bytes) override;
  StorageResult copy(const std::string& from, const std::string& to) override;
  StorageResult move(const std::string& from, const std::string& to) override;
  StorageResult remove(const std::string& name) override;
  std::vector<std::string> list() override;
  // The content's length and hash: a test that edits `files` directly changes it.
  std::string stamp(const std::string& name) override;

  std::map<std::string, std::string> files;
  // Files whose reads fail as unreadable (the file itself stays in `files`),
  // and names whose writes, copies to, moves from or to, and removals fail.
  std::set<std::string> unreadable, unwritable;
  int writes = 0; // successful writes and copies
  int reads = 0;  // reads of a file that is there
};

// Passes every call on to the storage in memory it holds: the base of a
// test's or a tool's storage that watches or holds back a few of the calls.
class ForwardingStorage : public SaveStorage {
public:
  StoredFile read(const std::string& name) override { return inner.read(name); }
  StorageResult write(const std::string& name, const std::string& bytes) override {
    return inner.write(name, bytes);
  }
  StorageResult copy(const std::string& from, const std::string& to) override { return inner.copy(from, to); }
  StorageResult move(const std::string& from, const std::string& to) override { return inner.move(from, to); }
  StorageResult remove(const std::string& name) override { return inner.remove(name); }
  std::vector<std::string> list() override { return inner.list(); }
  std::string stamp(const std::string& name) override { return inner.stamp(name); }

  MemoryStorage inner;
};

} // namespace engine
