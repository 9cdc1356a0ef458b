// The entry of every library that the build makes, and the ledger of the thread-local storage slots that the library
// takes. Any thread, also before the C runtime has started and after it has ended.
//
// The C++ runtime is linked into each library, its thread library with it, and that takes a slot at every load and
// never gives it back; a process has about a thousand. So the library's calls of TlsAlloc and TlsFree come here (the
// linker takes the import entries below in place of kernel32's, and refuses the link if anything still needs
// kernel32's own), and once the library has ended for a FreeLibrary, the entry gives back what is still held.
// cmake/Targets.cmake links this into each library and names the entry.
#include <windows.h>

namespace {

// Far more than a library holds at one time; a library that asks for more gets none.
constexpr unsigned kCapacity = 64;

SRWLOCK g_lock = SRWLOCK_INIT;
DWORD g_slots[kCapacity];
unsigned g_count = 0;

class CLedgerLock {
 public:
  CLedgerLock() { AcquireSRWLockExclusive(&g_lock); }
  ~CLedgerLock() { ReleaseSRWLockExclusive(&g_lock); }
  CLedgerLock(const CLedgerLock&) = delete;
  CLedgerLock& operator=(const CLedgerLock&) = delete;
};

template <class Function>
Function Kernel32(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

BOOL FreeRealSlot(DWORD slot) {
  return Kernel32<BOOL(WINAPI*)(DWORD)>("TlsFree")(slot);
}

DWORD WINAPI TakeSlot() {
  CLedgerLock lock;
  const DWORD slot = Kernel32<DWORD(WINAPI*)()>("TlsAlloc")();
  if (slot == TLS_OUT_OF_INDEXES || g_count < kCapacity) {
    if (slot != TLS_OUT_OF_INDEXES) g_slots[g_count++] = slot;
    return slot;
  }
  FreeRealSlot(slot);
  SetLastError(ERROR_NO_MORE_ITEMS);
  return TLS_OUT_OF_INDEXES;
}

// Only a slot that the library holds: one that the entry has given back may be another library's by now.
BOOL WINAPI GiveSlotBack(DWORD slot) {
  CLedgerLock lock;
  for (unsigned index = 0; index < g_count; ++index) {
    if (g_slots[index] != slot) continue;
    g_slots[index] = g_slots[--g_count];
    return FreeRealSlot(slot);
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

void GiveAllSlotsBack() {
  CLedgerLock lock;
  while (g_count) FreeRealSlot(g_slots[--g_count]);
}

}  // namespace

extern "C" {

// What the library's calls through __declspec(dllimport) read.
extern DWORD(WINAPI* const g_tlsAllocImport)() __asm__("__imp__TlsAlloc@0");
extern BOOL(WINAPI* const g_tlsFreeImport)(DWORD) __asm__("__imp__TlsFree@4");
DWORD(WINAPI* const g_tlsAllocImport)() = TakeSlot;
BOOL(WINAPI* const g_tlsFreeImport)(DWORD) = GiveSlotBack;

BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, LPVOID reserved);

// The C runtime's entry, which runs the static destructors at a detach. The loader has run the library's TLS
// callbacks before it, so nothing of the library uses a slot afterwards. At the end of the process nothing is given
// back: other threads are gone and the slots with the process. A library whose start fails is unloaded as well.
BOOL WINAPI TidexModuleEntry(HANDLE module, DWORD reason, LPVOID reserved) {
  const BOOL started = DllMainCRTStartup(module, reason, reserved);
  if ((reason == DLL_PROCESS_DETACH && !reserved) || (reason == DLL_PROCESS_ATTACH && !started)) GiveAllSlotsBack();
  return started;
}

}  // extern "C"
