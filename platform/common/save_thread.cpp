/*
 * Runs save writes on one thread, sharing a waiting slot and two flags under a mutex, with one
 * condition variable for both sides. post() fills the slot and starts the thread if needed; run()
 * empties it and calls the write unlocked, so callers can post meanwhile. finish() and cancel()
 * wait on the same state.
 */
#include "platform/common/save_thread.h"

#include <utility>

namespace platform {

SaveThread::~SaveThread() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SaveThread::post(std::function<void()> write) {
  std::function<void()> replaced; // dropped outside the lock
  {
    std::unique_lock lock(mutex_);
    replaced = std::exchange(waiting_, std::move(write));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void SaveThread::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !running_; });
}

void SaveThread::cancel() {
  std::unique_lock lock(mutex_);
  std::function<void()> dropped = std::exchange(waiting_, nullptr);
  lock.unlock();
  dropped = nullptr; // gone before the wait
  lock.lock();
  changed_.wait(lock, [this] { return !running_; });
}

bool SaveThread::idle() {
  std::unique_lock lock(mutex_);
  return !waiting_ && !running_;
}

void SaveThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    // What was handed over before the end is written.
    if (!waiting_) return;
    std::function<void()> write = std::exchange(waiting_, nullptr);
    running_ = true;
    lock.unlock();
    write();
    // What the write captured is released before running_ falls, so finish() returns only after it
    // is gone.
    write = nullptr;
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

} // namespace platform
