// What the trials of tools/soak share: the seed, the length of the pass, a limit on time and a watch for hangs.
//
//   TEST(Soak, Inputs) {
//     CTrial trial("inputs", {.shortPass = 200, .fullPass = 100'000});
//     while (trial.NextStep()) Feed(Mutate(trial.Random()));
//   }
//
// Without the environment that tools/soak sets, a trial runs its short pass from a fixed seed. One thread uses it.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "win/Handles.h"
#include "win/Sync.h"

namespace tidex::test {

// The same seed gives the same choices with every compiler, which the standard's distributions do not promise.
class CRandom {
 public:
  explicit CRandom(uint32_t seed) : m_engine(seed) {}

  uint32_t Next() { return m_engine(); }
  // From 0 to limit - 1; 0 for a limit of 0.
  uint32_t Below(uint32_t limit) { return static_cast<uint64_t>(Next()) * limit >> 32; }
  bool OneIn(uint32_t chances) { return Below(chances) == 0; }
  // One of a range that is not empty.
  template <class Range>
  decltype(auto) Pick(const Range& choices) {
    return *std::next(std::begin(choices), Below(std::size(choices)));
  }

 private:
  std::mt19937 m_engine;
};

class CTrial {
 public:
  struct Steps {
    int shortPass;
    int fullPass;
  };

  CTrial(std::string name, Steps steps);
  // Prints how many steps were done, and in what time.
  ~CTrial();

  CRandom& Random() { return m_random; }
  int PlannedSteps() const { return m_plannedSteps; }
  // The number of the current step, from 1.
  int Step() const { return m_step; }

  // False when all steps are done, the time is over or the test has failed. A step that never ends, ends the program.
  bool NextStep();
  // Says what the step is doing. The last note is shown after a failure, a hang or a crash, and the last notes with
  // their steps after a hang or a crash.
  void Note(std::string_view text);
  // The last notes that said something, a line each.
  std::string History() const;
  // Prints one line of the trial's figures.
  void Report(std::string_view figures) const;

 private:
  void WatchForHang();
  std::string LastNote() const;
  // The return addresses on the stack of the thread that runs the trial, for the report of a hang.
  std::string DescribeStuckStack() const;
  // Reports a crash of any thread, with its note and its stack, and ends the program.
  static LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception);
  // abort(), as a failed assertion of the standard library calls it, which ends the process without a word.
  static void ReportAbort(int signal);

  static inline const CTrial* s_current = nullptr;
  LPTOP_LEVEL_EXCEPTION_FILTER m_previousFilter = nullptr;
  void (*m_previousAbort)(int) = nullptr;

  const std::string m_name;
  const uint32_t m_seed;
  const int m_plannedSteps;
  const ULONGLONG m_start = GetTickCount64();
  CRandom m_random;
  std::atomic<int> m_step = 0;

  mutable win::CCriticalSection m_noteLock;
  std::string m_note;
  std::deque<std::string> m_history;
  win::UniqueHandle m_noteFile;  // outlives a crash

  win::UniqueHandle m_trialThread;
  win::CEvent m_ended;
  win::UniqueHandle m_watchdog;
};

}  // namespace tidex::test
