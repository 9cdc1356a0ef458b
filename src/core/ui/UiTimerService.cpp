/*
 * Keeps a map from each timer procedure to its running engine timer, so starting a procedure again
 * replaces its timer and stopping one must name the context it was started with.
 */
#include "core/ui/UiTimerService.h"

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "core/ui/EngineModule.h"

namespace tidex {
namespace {

IMainThreadClub* FindMainThreadClub() {
  if (!GetModuleHandleW(vistrel::kModuleName)) LoadSiblingLibrary(GetInstallPath(vistrel::kModuleName));
  const auto getClub = GetEngineExport<vistrel::MainThreadClubProc>(vistrel::kExportMainThreadClub);
  IMainThreadClub* const club = getClub ? getClub() : nullptr;
  return club && club->IsAvailable() ? club : nullptr;
}

}  // namespace

UiTimerService& UiTimerService::GetInstance() {
  // Never deleted, so a static object destroyed at process end can still call Unregister.
  static auto& service = *new UiTimerService;
  return service;
}

bool UiTimerService::Register(TimerProc proc, void* context, UINT milliseconds) {
  // A failed search leaves m_club null, so the next call searches again.
  if (!m_club) m_club = FindMainThreadClub();
  if (!m_club) return false;

  // The old entry leaves the map before the new timer starts, so a failed start leaves no stopped
  // handle behind.
  if (const auto running = m_timers.extract(proc)) m_club->StopTimer(running.mapped().handle);
  const HANDLE handle = m_club->StartTimer(milliseconds, context, 0, 0, proc);
  if (handle) m_timers.emplace(proc, Timer{handle, context});
  return handle != nullptr;
}

void UiTimerService::Unregister(TimerProc proc, const void* context) {
  const auto running = m_timers.find(proc);
  // Mends a bar that ends stopping the slide of another: only the timer of the given context stops.
  if (running == m_timers.end() || running->second.context != context) return;
  m_club->StopTimer(running->second.handle);
  m_timers.erase(running);
}

}  // namespace tidex
