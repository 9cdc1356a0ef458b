// The entry of every library that the build makes: once the library is freed, it gives back what the runtimes linked
// into it keep until the end of the process. Any thread, also before the C runtime has started and after it has ended.
//
// Each library links the C++ runtime, its thread library and the compiler's emulated thread-local storage statically,
// and each of them takes something for good at a load, trusting that the process ends with the library:
// - The thread library takes a thread-local storage slot and never gives it back; a process has about a thousand. So
//   the library's calls of TlsAlloc and TlsFree come here (the linker takes the import entries below in place of
//   kernel32's, and refuses the link if anything still needs kernel32's own), and what is still held is given back.
// - The thread library makes a record for every thread that uses it, with an event and a duplicate of the thread's
//   handle, and ends it only at a thread detach, which the thread that frees the library never gets. So that thread
//   gets one once the runtime has ended.
// - An ended record goes to a list of the thread library's own, for the next thread to take, and the list is lost with
//   the library. So the records on it are freed; cmake/Targets.cmake makes the list's ends reachable.
// - A lock of the thread library allocates its state at its first use, and only a destroy frees it, which the runtimes'
//   own static locks never get. So the lock object allocates here (cmake/Targets.cmake), and what is left is freed.
// - Emulated thread-local storage, in its own form, makes a key of the thread library with its lock, which is never
//   destroyed. So this file serves it itself, from one slot of the ledger: each thread's variables are freed at its
//   detach, and every thread's once the library is freed.
// - The C++ runtime's pool for exceptions thrown when memory runs out is allocated at the start, and freed only when
//   asked, which is done here.
// cmake/Targets.cmake links this into each library and names the entry.
#include <windows.h>

#include <malloc.h>
#include <stdlib.h>
#include <string.h>

namespace __gnu_cxx {
// Frees the exception pool. Weak, since a library of C has no C++ runtime.
void __freeres() noexcept __attribute__((weak));
}  // namespace __gnu_cxx

// The thread library's TLS callback, which ends the calling thread's record at a thread detach. Weak, since a library
// that never uses the thread library does not have it.
extern "C" const PIMAGE_TLS_CALLBACK __xl_f __attribute__((weak));

// The ends of the thread library's list of ended records, names that the build makes global.
struct ThreadRecord;
extern "C" ThreadRecord* pthr_root;
extern "C" ThreadRecord* pthr_last;

namespace {

class CLock {
 public:
  explicit CLock(SRWLOCK& lock) : m_lock(lock) { AcquireSRWLockExclusive(&m_lock); }
  ~CLock() { ReleaseSRWLockExclusive(&m_lock); }
  CLock(const CLock&) = delete;
  CLock& operator=(const CLock&) = delete;

 private:
  SRWLOCK& m_lock;
};

// kernel32's own TlsAlloc and TlsFree, looked up once. A race looks them up twice, to the same addresses.
template <class Function>
Function Kernel32(Function& cache, const char* name) {
  Function function = __atomic_load_n(&cache, __ATOMIC_ACQUIRE);
  if (!function) {
    function =
        reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
    __atomic_store_n(&cache, function, __ATOMIC_RELEASE);
  }
  return function;
}

DWORD(WINAPI* g_realTlsAlloc)() = nullptr;
BOOL(WINAPI* g_realTlsFree)(DWORD) = nullptr;

DWORD RealTlsAlloc() {
  return Kernel32(g_realTlsAlloc, "TlsAlloc")();
}

BOOL RealTlsFree(DWORD slot) {
  return Kernel32(g_realTlsFree, "TlsFree")(slot);
}

// The ledger of slots that the library holds. Far more than a library holds at one time fit in place; beyond that it
// grows on the process heap.
constexpr unsigned kSlotsInPlace = 64;

SRWLOCK g_slotLock = SRWLOCK_INIT;
DWORD g_slotsInPlace[kSlotsInPlace];
DWORD* g_slots = g_slotsInPlace;
unsigned g_slotCapacity = kSlotsInPlace;
unsigned g_slotCount = 0;

// False when the ledger is full and cannot grow.
bool Record(DWORD slot) {
  if (g_slotCount == g_slotCapacity) {
    const unsigned capacity = g_slotCapacity * 2;
    auto* const slots = static_cast<DWORD*>(HeapAlloc(GetProcessHeap(), 0, capacity * sizeof(DWORD)));
    if (!slots) return false;
    memcpy(slots, g_slots, g_slotCount * sizeof(DWORD));
    if (g_slots != g_slotsInPlace) HeapFree(GetProcessHeap(), 0, g_slots);
    g_slots = slots;
    g_slotCapacity = capacity;
  }
  g_slots[g_slotCount++] = slot;
  return true;
}

// A slot that cannot be recorded is still handed out, as the system would, and then stays taken for good.
DWORD WINAPI TakeSlot() {
  const DWORD slot = RealTlsAlloc();
  if (slot != TLS_OUT_OF_INDEXES) {
    CLock lock(g_slotLock);
    Record(slot);
  }
  return slot;
}

// Only a slot that the library holds: one that the entry has given back may be another library's by now.
BOOL WINAPI GiveSlotBack(DWORD slot) {
  {
    CLock lock(g_slotLock);
    unsigned index = 0;
    while (index < g_slotCount && g_slots[index] != slot) ++index;
    if (index == g_slotCount) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    g_slots[index] = g_slots[--g_slotCount];
  }
  return RealTlsFree(slot);
}

void GiveAllSlotsBack() {
  CLock lock(g_slotLock);
  while (g_slotCount) RealTlsFree(g_slots[--g_slotCount]);
  if (g_slots != g_slotsInPlace) HeapFree(GetProcessHeap(), 0, g_slots);
  g_slots = g_slotsInPlace;
  g_slotCapacity = kSlotsInPlace;
}

// The compiler's record of one thread-local variable; `index` stays 0 until the variable is first used.
struct StorageRecord {
  UINT_PTR size;
  UINT_PTR align;
  UINT_PTR index;
  const void* initial;
};

// One thread's variables, by index less one. Every thread's are in one list, so that a free of the library gives them
// all back.
struct ThreadStorage {
  ThreadStorage* next;
  ThreadStorage* previous;
  UINT_PTR capacity;
  void* variables[];
};

SRWLOCK g_storageLock = SRWLOCK_INIT;
DWORD g_storageSlot = TLS_OUT_OF_INDEXES;
UINT_PTR g_variableCount = 0;
ThreadStorage* g_storages = nullptr;

// The lists of this file: a node's next and previous, and a head that is null when the list is empty.
template <class Node>
void Link(Node*& head, Node* node) {
  node->previous = nullptr;
  node->next = head;
  if (head) head->previous = node;
  head = node;
}

template <class Node>
void Unlink(Node*& head, Node* node) {
  (node->previous ? node->previous->next : head) = node->next;
  if (node->next) node->next->previous = node->previous;
}

void* Allocate(SIZE_T bytes) {
  void* const block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, bytes);
  if (!block) abort();
  return block;
}

DWORD StorageSlot() {
  const DWORD slot = __atomic_load_n(&g_storageSlot, __ATOMIC_ACQUIRE);
  if (slot != TLS_OUT_OF_INDEXES) return slot;
  CLock lock(g_storageLock);
  if (g_storageSlot == TLS_OUT_OF_INDEXES) __atomic_store_n(&g_storageSlot, TakeSlot(), __ATOMIC_RELEASE);
  if (g_storageSlot == TLS_OUT_OF_INDEXES) abort();
  return g_storageSlot;
}

ThreadStorage* Grow(DWORD slot, ThreadStorage* old, UINT_PTR index) {
  const UINT_PTR capacity = index + 16;
  auto* const storage = static_cast<ThreadStorage*>(Allocate(sizeof(ThreadStorage) + capacity * sizeof(void*)));
  storage->capacity = capacity;
  CLock lock(g_storageLock);
  if (old) {
    memcpy(storage->variables, old->variables, old->capacity * sizeof(old->variables[0]));
    Unlink(g_storages, old);
    HeapFree(GetProcessHeap(), 0, old);
  }
  Link(g_storages, storage);
  TlsSetValue(slot, storage);
  return storage;
}

// The block that a variable lies in is kept just below it.
void* MakeVariable(const StorageRecord& record) {
  const UINT_PTR align = record.align > sizeof(void*) ? record.align : sizeof(void*);
  void* const block = Allocate(sizeof(void*) + align - 1 + record.size);
  const UINT_PTR address = (reinterpret_cast<UINT_PTR>(block) + sizeof(void*) + align - 1) & ~(align - 1);
  void** const variable = reinterpret_cast<void**>(address);
  variable[-1] = block;
  if (record.initial) memcpy(variable, record.initial, record.size);
  return variable;
}

void FreeStorage(ThreadStorage* storage) {
  for (UINT_PTR index = 0; index < storage->capacity; ++index) {
    if (storage->variables[index]) HeapFree(GetProcessHeap(), 0, static_cast<void**>(storage->variables[index])[-1]);
  }
  HeapFree(GetProcessHeap(), 0, storage);
}

// At a thread detach, after the library's TLS callbacks have run the thread's destructors.
void EndThreadStorage() {
  const DWORD slot = __atomic_load_n(&g_storageSlot, __ATOMIC_ACQUIRE);
  if (slot == TLS_OUT_OF_INDEXES) return;
  auto* const storage = static_cast<ThreadStorage*>(TlsGetValue(slot));
  if (!storage) return;
  TlsSetValue(slot, nullptr);
  {
    CLock lock(g_storageLock);
    Unlink(g_storages, storage);
  }
  FreeStorage(storage);
}

// Once the library has ended: no thread runs its code any more.
void EndAllStorage() {
  CLock lock(g_storageLock);
  if (g_storageSlot == TLS_OUT_OF_INDEXES) return;
  TlsSetValue(g_storageSlot, nullptr);
  while (ThreadStorage* const storage = g_storages) {
    Unlink(g_storages, storage);
    FreeStorage(storage);
  }
  g_storageSlot = TLS_OUT_OF_INDEXES;
}

// The state of every lock of the thread library that has not been destroyed, each block behind a link of this list.
struct LockState {
  LockState* next;
  LockState* previous;
};

SRWLOCK g_lockStateLock = SRWLOCK_INIT;
LockState* g_lockStates = nullptr;

// A lock's state is 20 bytes, and the event that it makes once two threads contend for it lies 8 bytes in.
constexpr size_t kLockStateBytes = 20;
constexpr size_t kLockEventOffset = 8;

void FreeLockState(LockState* link, bool closeEvent) {
  Unlink(g_lockStates, link);
  if (closeEvent && HeapSize(GetProcessHeap(), 0, link) == sizeof(LockState) + kLockStateBytes) {
    HANDLE event;
    memcpy(&event, reinterpret_cast<const unsigned char*>(link + 1) + kLockEventOffset, sizeof(event));
    if (event) CloseHandle(event);
  }
  HeapFree(GetProcessHeap(), 0, link);
}

// Every lock has ended with the library: nothing of it runs any more.
void FreeAllLockStates() {
  CLock lock(g_lockStateLock);
  while (g_lockStates) FreeLockState(g_lockStates, /*closeEvent=*/true);
}

// A record on the list is emptied but for its link to the next, which lies 176 bytes into its 184; the thread library
// took it with calloc. Anything else stays where it is: a block left is better than one freed that is not a record.
constexpr size_t kThreadRecordBytes = 184;
constexpr size_t kNextRecordOffset = 176;

bool IsEndedThreadRecord(const ThreadRecord* record) {
  if (_msize(const_cast<ThreadRecord*>(record)) != kThreadRecordBytes) return false;
  const auto* const bytes = reinterpret_cast<const unsigned char*>(record);
  for (size_t at = 0; at < kThreadRecordBytes; ++at) {
    if (bytes[at] && (at < kNextRecordOffset || at >= kNextRecordOffset + sizeof(void*))) return false;
  }
  return true;
}

void FreeEndedThreadRecords() {
  while (ThreadRecord* const record = pthr_root) {
    if (!IsEndedThreadRecord(record)) return;
    memcpy(&pthr_root, reinterpret_cast<const unsigned char*>(record) + kNextRecordOffset, sizeof(pthr_root));
    free(record);
  }
  pthr_last = nullptr;
}

// After the C runtime has ended the library for a FreeLibrary, or has failed to start it: every static destructor and
// TLS callback of the library has run by then, and nothing of it runs afterwards.
void GiveBackWhatTheRuntimesKeep(HANDLE module) {
  if (&__xl_f && __xl_f) __xl_f(module, DLL_THREAD_DETACH, nullptr);
  FreeEndedThreadRecords();
  EndAllStorage();
  if (__gnu_cxx::__freeres) __gnu_cxx::__freeres();
  // Last of all that may take a lock of the thread library.
  FreeAllLockStates();
  GiveAllSlotsBack();
}

}  // namespace

extern "C" {

// What the library's calls through __declspec(dllimport) read.
extern DWORD(WINAPI* const g_tlsAllocImport)() __asm__("__imp__TlsAlloc@0");
extern BOOL(WINAPI* const g_tlsFreeImport)(DWORD) __asm__("__imp__TlsFree@4");
DWORD(WINAPI* const g_tlsAllocImport)() = TakeSlot;
BOOL(WINAPI* const g_tlsFreeImport)(DWORD) = GiveSlotBack;

// The thread library's lock object allocates and frees a lock's state through these two in place of malloc and free.
void* TidexAllocateLockState(size_t bytes) {
  auto* const link = static_cast<LockState*>(HeapAlloc(GetProcessHeap(), 0, sizeof(LockState) + bytes));
  if (!link) return nullptr;
  CLock lock(g_lockStateLock);
  Link(g_lockStates, link);
  return link + 1;
}

void TidexFreeLockState(void* state) {
  if (!state) return;
  CLock lock(g_lockStateLock);
  FreeLockState(static_cast<LockState*>(state) - 1, /*closeEvent=*/false);
}

// The compiler's emulated thread-local storage calls these two; the runtime's own are then never linked.
void* __emutls_get_address(void* variable) {
  auto* const record = static_cast<StorageRecord*>(variable);
  UINT_PTR index = __atomic_load_n(&record->index, __ATOMIC_ACQUIRE);
  if (!index) {
    CLock lock(g_storageLock);
    index = record->index;
    if (!index) __atomic_store_n(&record->index, index = ++g_variableCount, __ATOMIC_RELEASE);
  }
  const DWORD slot = StorageSlot();
  // TlsGetValue clears the last error, which the caller may not have read yet.
  const DWORD error = GetLastError();
  auto* storage = static_cast<ThreadStorage*>(TlsGetValue(slot));
  if (!storage || storage->capacity < index) storage = Grow(slot, storage, index);
  void*& address = storage->variables[index - 1];
  if (!address) address = MakeVariable(*record);
  SetLastError(error);
  return address;
}

void __emutls_register_common(void* variable, unsigned size, unsigned align, void* initial) {
  auto* const record = static_cast<StorageRecord*>(variable);
  if (record->size < size) {
    record->size = size;
    record->initial = nullptr;
  }
  if (record->align < align) record->align = align;
  if (initial && size == record->size) record->initial = initial;
}

BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, LPVOID reserved);

// The C runtime's entry, which runs the static destructors at a detach; the loader has run the library's TLS
// callbacks before it. At the end of the process nothing is given back: other threads are gone, and all the rest
// with the process.
// Mends the handles and memory that every load and free kept: beyond the C runtime's entry, it gives back at a free.
BOOL WINAPI TidexModuleEntry(HANDLE module, DWORD reason, LPVOID reserved) {
  const BOOL started = DllMainCRTStartup(module, reason, reserved);
  switch (reason) {
    case DLL_THREAD_DETACH:
      EndThreadStorage();
      break;
    case DLL_PROCESS_DETACH:
      if (!reserved) GiveBackWhatTheRuntimesKeep(module);
      break;
    case DLL_PROCESS_ATTACH:
      // The C runtime has ended a library whose start fails by then, and the loader frees it; should a detach still
      // come, there is nothing left to give back.
      if (!started) GiveBackWhatTheRuntimesKeep(module);
      break;
  }
  return started;
}

}  // extern "C"
