#pragma once
// A save worker on a thread of its own: the disk's waits (fsync, rename)
// happen there, never in a frame. One write runs at a time, in the order
// they are handed over; a write handed over while another waits replaces
// it (only the latest save matters). The thread starts with the first write
// and, when the worker goes, finishes what it was given before it ends.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/save_storage.h"

namespace platform {

class SaveThread final : public engine::SaveWorker {
public:
  SaveThread() = default;
  ~SaveThread() override;
  SaveThread(const SaveThread&) = delete;
  SaveThread& operator=(const SaveThread&) = delete;

  void post(std::function<void()> write) override;
  void finish() override;
  void cancel() override;
  bool idle() override;

private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> waiting_; // handed over, not started
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

} // namespace platform
