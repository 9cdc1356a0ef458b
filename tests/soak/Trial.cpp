#include "soak/Trial.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "win/Files.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

constexpr uint32_t kFixedSeed = 1;
constexpr uint32_t kShortPassSeconds = 600;
// Longer than any wait of a test, so that a wait that runs out can say what it waited for.
constexpr DWORD kHangMs = 180'000;
constexpr size_t kNoteLength = 400;

uint32_t ReadSetting(const wchar_t* name, uint32_t fallback) {
  const std::wstring text = win::GetEnvironmentText(name);
  return text.empty() ? fallback : std::stoul(text);
}

ULONGLONG TimeLimitMs() {
  static const ULONGLONG limit = ReadSetting(L"TIDEX_SOAK_SECONDS", kShortPassSeconds) * 1000ULL;
  return limit;
}

HANDLE CreateNoteFile() {
  const std::wstring path = win::GetEnvironmentText(L"TIDEX_SOAK_NOTE");
  if (path.empty()) return nullptr;
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
}

}  // namespace

CTrial::CTrial(std::string name, Steps steps)
    : m_name(std::move(name)),
      m_seed(ReadSetting(L"TIDEX_SOAK_SEED", kFixedSeed)),
      m_plannedSteps(ReadSetting(L"TIDEX_SOAK_FULL", 0) ? steps.fullPass : steps.shortPass),
      m_random(m_seed),
      m_noteFile(CreateNoteFile()),
      m_watchdog(win::StartThread([this] { WatchForHang(); })) {}

CTrial::~CTrial() {
  m_ended.Set();
  WaitForSingleObject(m_watchdog.get(), INFINITE);
  Report(std::to_string(m_step) + " of " + std::to_string(m_plannedSteps) + " steps in " +
         std::to_string((GetTickCount64() - m_start) / 1000) + " s, seed " + std::to_string(m_seed));
  if (testing::Test::HasFailure()) Report("FAILED at " + LastNote());
}

bool CTrial::NextStep() {
  if (m_step == m_plannedSteps || GetTickCount64() - m_start > TimeLimitMs() || testing::Test::HasFailure())
    return false;
  ++m_step;
  Note("");
  return true;
}

void CTrial::Note(std::string_view text) {
  std::scoped_lock lock(m_noteLock);
  m_note = m_name + ", step " + std::to_string(m_step) + " " + std::string(text);
  if (!m_noteFile) return;
  std::string padded = m_note;
  padded.resize(kNoteLength, ' ');
  OVERLAPPED atStart{};
  DWORD written = 0;
  WriteFile(m_noteFile.get(), padded.data(), padded.size(), &written, &atStart);
}

void CTrial::Report(std::string_view figures) const {
  std::printf("soak: %s: %s\n", m_name.c_str(), std::string(figures).c_str());
}

void CTrial::WatchForHang() {
  for (int step = m_step; !m_ended.Wait(kHangMs); step = m_step) {
    if (step != m_step) continue;
    Report("HANGS at " + LastNote());
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }
}

std::string CTrial::LastNote() const {
  std::scoped_lock lock(m_noteLock);
  return m_note;
}

}  // namespace tidex::test
