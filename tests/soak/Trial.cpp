#include "soak/Trial.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kit/SuitePaths.h"
#include "win/Files.h"
#include "win/Strings.h"
#include "win/Thread.h"

namespace tidex::test {
namespace {

constexpr uint32_t kFixedSeed = 1;
constexpr uint32_t kShortPassSeconds = 600;
// Longer than any wait of a test, so that a wait that runs out can say what it waited for.
constexpr DWORD kHangMs = 180'000;
constexpr size_t kNoteLength = 400;
constexpr size_t kHistoryLength = 40;

uint32_t ReadSetting(const wchar_t* name, uint32_t fallback) {
  const std::wstring text = win::GetEnvironmentText(name);
  return text.empty() ? fallback : std::stoul(text);
}

ULONGLONG TimeLimitMs() {
  static const ULONGLONG limit = ReadSetting(L"TIDEX_SOAK_SECONDS", kShortPassSeconds) * 1000ULL;
  return limit;
}

HANDLE OpenCurrentThread() {
  HANDLE thread = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &thread,
                  THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0);
  return thread;
}

struct LoadedModule {
  DWORD base;
  DWORD size;
  std::string name;
  // Where the module's file puts it, which addr2line reckons from; 0 for a module that is not of the build.
  DWORD fileBase;
};

// The image base that the file of a module of the build asks for, which the loader may have moved it from.
DWORD ReadFileBase(const wchar_t* path) {
  const win::UniqueHandle file(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
  std::array<char, 4096> head{};
  DWORD read = 0;
  if (!ReadFile(file.get(), head.data(), head.size(), &read, nullptr)) return 0;
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS32 headers{};
  if (read < sizeof(dos)) return 0;
  std::memcpy(&dos, head.data(), sizeof(dos));
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0 || dos.e_lfanew + sizeof(headers) > read) return 0;
  std::memcpy(&headers, head.data() + dos.e_lfanew, sizeof(headers));
  return headers.Signature == IMAGE_NT_SIGNATURE ? headers.OptionalHeader.ImageBase : 0;
}

std::vector<LoadedModule> ListModules() {
  const std::wstring root = kit::SuiteRoot();
  std::vector<LoadedModule> modules;
  const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0));
  MODULEENTRY32 entry{.dwSize = sizeof(entry)};
  for (BOOL more = Module32First(snapshot.get(), &entry); more; more = Module32Next(snapshot.get(), &entry)) {
    const bool ours = win::StartsWithNoCase(entry.szExePath, root);
    modules.push_back({static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry.modBaseAddr)), entry.modBaseSize,
                       win::ToUtf8(entry.szModule), ours ? ReadFileBase(entry.szExePath) : 0});
  }
  return modules;
}

const LoadedModule* FindModule(const std::vector<LoadedModule>& modules, DWORD address) {
  const auto found =
      std::ranges::find_if(modules, [&](const LoadedModule& module) { return address - module.base < module.size; });
  return found == modules.end() ? nullptr : &*found;
}

// "module+offset" for an address within a module, or nothing. Within a module of the build also the address that
// addr2line takes with that module's file: "ZelkTidex.dll+0x1234=6e601234".
std::string DescribeCodeAddress(const std::vector<LoadedModule>& modules, DWORD address) {
  const LoadedModule* const module = FindModule(modules, address);
  if (!module) return {};
  char text[MAX_PATH + 48];
  const DWORD offset = address - module->base;
  if (module->fileBase)
    std::snprintf(text, sizeof(text), "%s+0x%lx=%lx", module->name.c_str(), offset, module->fileBase + offset);
  else
    std::snprintf(text, sizeof(text), "%s+0x%lx", module->name.c_str(), offset);
  return text;
}

// Without unwinding tables at hand, every word of the stack that points into a module is kept: the real return
// addresses are among them, innermost first. The loader and the system libraries can fill a deep stack before our own
// code begins, so after the first few words into any module only words into the modules of the build are kept.
// Neither allocates nor takes a lock.
struct StackWords {
  static constexpr size_t kAnyModule = 24;
  static constexpr size_t kOurModules = 200;
  std::array<DWORD, kAnyModule + kOurModules> words{};
  size_t count = 0;
  size_t ours = 0;
};

StackWords ScanStack(const std::vector<LoadedModule>& modules, const CONTEXT& context) {
  StackWords found;
  MEMORY_BASIC_INFORMATION stack{};
  MEMORY_BASIC_INFORMATION region{};
  const char* regionEnd = nullptr;
  // From the stack pointer to the base of the stack: its committed part is one allocation, of one or more regions.
  for (auto slot = reinterpret_cast<const DWORD*>(context.Esp); found.count < found.words.size(); ++slot) {
    if (reinterpret_cast<const char*>(slot) >= regionEnd) {
      if (!VirtualQuery(slot, &region, sizeof(region)) || region.State != MEM_COMMIT) break;
      if (!stack.AllocationBase) stack = region;
      if (region.AllocationBase != stack.AllocationBase) break;
      regionEnd = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    }
    const LoadedModule* const module = FindModule(modules, *slot);
    if (!module) continue;
    if (module->fileBase && found.ours < StackWords::kOurModules) {
      ++found.ours;
    } else if (found.count - found.ours >= StackWords::kAnyModule) {
      continue;
    }
    found.words[found.count++] = *slot;
  }
  return found;
}

std::string DescribeStack(const std::vector<LoadedModule>& modules, const CONTEXT& context, const StackWords& found) {
  const std::string at = DescribeCodeAddress(modules, context.Eip);
  char registers[64];
  std::snprintf(registers, sizeof(registers), " (eip %08lx)", context.Eip);
  std::string text = "stack: at " + (at.empty() ? std::string("?") : at) + registers;
  for (size_t index = 0; index < found.count; ++index) text += ", " + DescribeCodeAddress(modules, found.words[index]);
  return text;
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
      m_trialThread(OpenCurrentThread()),
      m_watchdog(win::StartThread([this] { WatchForHang(); })) {
  s_current = this;
  m_previousFilter = SetUnhandledExceptionFilter(ReportCrash);
  m_previousAbort = std::signal(SIGABRT, ReportAbort);
}

CTrial::~CTrial() {
  std::signal(SIGABRT, m_previousAbort);
  SetUnhandledExceptionFilter(m_previousFilter);
  s_current = nullptr;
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
  if (!text.empty()) {
    m_history.push_back(std::to_string(m_step) + " " + std::string(text));
    if (m_history.size() > kHistoryLength) m_history.pop_front();
  }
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
    Report("HANGS at " + LastNote() + ", after\n" + History());
    Report(DescribeStuckStack());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }
}

std::string CTrial::DescribeStuckStack() const {
  const std::vector<LoadedModule> modules = ListModules();
  CONTEXT context{.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER};
  if (SuspendThread(m_trialThread.get()) == static_cast<DWORD>(-1)) return "stack: the thread cannot be suspended";
  // While the thread is stopped nothing here allocates or takes a lock, since it may be holding one.
  const bool known = GetThreadContext(m_trialThread.get(), &context);
  const StackWords words = known ? ScanStack(modules, context) : StackWords{};
  ResumeThread(m_trialThread.get());
  return known ? DescribeStack(modules, context, words) : "stack: unknown";
}

LONG WINAPI CTrial::ReportCrash(EXCEPTION_POINTERS* exception) {
  const CTrial* const trial = s_current;
  if (!trial || !exception) return EXCEPTION_CONTINUE_SEARCH;
  const std::vector<LoadedModule> modules = ListModules();
  char text[160];
  std::snprintf(text, sizeof(text), "CRASHES with 0x%lx on %s thread, at ", exception->ExceptionRecord->ExceptionCode,
                GetCurrentThreadId() == GetThreadId(trial->m_trialThread.get()) ? "its" : "another");
  trial->Report(text + trial->LastNote() + ", after\n" + trial->History());
  trial->Report(DescribeStack(modules, *exception->ContextRecord, ScanStack(modules, *exception->ContextRecord)));
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  return EXCEPTION_EXECUTE_HANDLER;
}

void CTrial::ReportAbort(int) {
  // A failed assertion of the standard library has written its words to the standard error, which keeps no buffer:
  // they stand in the output just before this report, where tools/soak shows them.
  std::fflush(stdout);
  if (const CTrial* const trial = s_current) {
    CONTEXT context{};
    RtlCaptureContext(&context);
    const std::vector<LoadedModule> modules = ListModules();
    const bool own = GetCurrentThreadId() == GetThreadId(trial->m_trialThread.get());
    trial->Report(std::string("ABORTS on ") + (own ? "its" : "another") + " thread, at " + trial->LastNote() +
                  ", after\n" + trial->History());
    trial->Report(DescribeStack(modules, context, ScanStack(modules, context)));
    std::fflush(stdout);
  }
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

std::string CTrial::History() const {
  std::scoped_lock lock(m_noteLock);
  std::string text;
  for (const std::string& line : m_history) text += line + "\n";
  return text;
}

std::string CTrial::LastNote() const {
  std::scoped_lock lock(m_noteLock);
  return m_note;
}

}  // namespace tidex::test
