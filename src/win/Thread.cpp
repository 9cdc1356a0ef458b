/*
 * Starts a thread on a heap copy of the work, which RunWork owns and frees once the thread exists.
 */
#include "win/Thread.h"

#include <process.h>

#include <memory>

#include "win/Guard.h"

namespace win {
namespace {

using Work = std::function<void()>;

unsigned __stdcall RunWork(void* parameter) {
  const std::unique_ptr<Work> work(static_cast<Work*>(parameter));
  Guard(*work);
  return 0;
}

}  // namespace

UniqueHandle StartThread(Work work) {
  auto owned = std::make_unique<Work>(std::move(work));
  UniqueHandle thread(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunWork, owned.get(), 0, nullptr)));
  // If no thread was made, the unique_ptr keeps the work and frees it.
  if (thread) owned.release();
  return thread;
}

}  // namespace win
