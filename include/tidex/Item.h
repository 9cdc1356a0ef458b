// The item tree as its readers see it: component roots, categories, groups and items (IItem), and
// the entries found under an item (IDetail). The engine's worker fills the tree while any other
// thread may read it. The order of the operations is the binary contract with other modules.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <unknwn.h>

#include <atomic>

struct IComponent;
struct IDataCallback;

enum class ItemType : int {
  None = 0,
  Root = 10,
  Category = 11,
  Group = 12,
  Item = 13,
};

// What an item's amount is measured in.
enum class ItemUnit : int {
  None = 0,
  Bytes = 1,
  Entries = 2,
  Items = 3,
  Pieces = 4,
  SoftwareBytes = 5,
};

// For IItem::GetProperty. The caller sets the VARIANT's type and default; an item that does not
// know the property leaves the VARIANT alone.
enum class ItemProperty : int {
  // Every item.
  Scannable = 10,    // VT_BOOL, writable
  IsTrash = 900,     // VT_BOOL
  IsTrace = 901,     // VT_BOOL
  IsRegistry = 902,  // VT_BOOL
  IsCookie = 903,    // VT_BOOL
  IsCloud = 904,     // VT_BOOL, writable
  ShownCount = 905,  // VT_I4; junk counts its selected entries only
  ShownSize = 906,   // VT_I8; likewise

  // Programs. Below 1000 the number is that of the software engine's own property.
  SoftKind = 2,             // VT_BSTR
  SoftHoldsRole = 5,        // VT_BOOL
  SoftCanTakeRole = 6,      // VT_BOOL
  SoftRecordsRemoval = 22,  // VT_BOOL
  SoftFlag31 = 31,          // VT_BOOL
  SoftDefaultCheck = 32,    // VT_BOOL
  SoftSizeLimit = 37,       // VT_I8
  SoftHasAdviceText = 38,   // VT_BOOL
  SoftAdviceKind = 39,      // VT_INT
  SoftRiskText = 40,        // VT_BSTR
  SoftFlag42 = 42,          // VT_INT
  SoftRiskFlags = 43,       // VT_INT
  IsSoft = 1000,            // VT_BOOL
  SoftObject = 1001,        // VT_INT: the address of the software engine's program object
  SoftClass = 1002,         // VT_INT
  SoftInstallTime = 1003,   // VT_INT

  // Plug-ins.
  IsPlugin = 2000,            // VT_BOOL
  PluginVotable = 2001,       // VT_BOOL
  PluginScore = 2002,         // VT_R4
  PluginCompany = 2003,       // VT_BSTR
  PluginQueryId = 2004,       // VT_BSTR
  PluginBoxText = 2005,       // VT_BSTR
  PluginCleanRatio = 2006,    // VT_INT
  PluginLegacyId = 2007,      // VT_INT
  PluginIsCleanType4 = 2008,  // VT_BOOL
};

enum class DetailKind : int {
  None = 0,
  RegistryEntry = 6,
  File = 7,
};

// Results of a clean besides S_OK and a component's own failure code. Reports carry them
// sign-extended to 64 bits, so comparing a report's value with these constants works as it stands.
inline constexpr HRESULT kItemHeld = static_cast<HRESULT>(0xC0001000);  // by a running program
inline constexpr HRESULT kItemNotChecked = static_cast<HRESULT>(0xC0001001);

// The bit of Destroy's flags that has the object freed.
inline constexpr UINT kDestroyFrees = 1;

// A 32-bit flag that any thread may raise to end a running loop before its next item.
using CancelFlag = std::atomic<LONG>;
static_assert(sizeof(CancelFlag) == sizeof(LONG));

inline bool IsCancelled(const CancelFlag* cancel) {
  return cancel && cancel->load() != 0;
}

// One entry under an item: a file, a registry value, a trace.
struct IDetail : IUnknown {
  virtual const wchar_t* STDMETHODCALLTYPE GetText() = 0;
  virtual int STDMETHODCALLTYPE GetFlag() = 0;
  // Where the trace engine keeps the entry; -1 for other rows.
  virtual int STDMETHODCALLTYPE GetCategoryId() = 0;
  virtual int STDMETHODCALLTYPE GetAppId() = 0;
  virtual int STDMETHODCALLTYPE GetIndex() = 0;
  virtual BOOL STDMETHODCALLTYPE IsRecycleBinEntry() = 0;
  virtual LONGLONG STDMETHODCALLTYPE GetSize() = 0;
  virtual DetailKind STDMETHODCALLTYPE GetKind() = 0;
  virtual int STDMETHODCALLTYPE Reserved11(int, int) = 0;
  // The deleting destructor. Holders of a reference call Release.
  virtual void STDMETHODCALLTYPE Destroy(UINT flags) = 0;
};
__CRT_UUID_DECL(IDetail, 0x7375F752, 0xFC55, 0x43ED, 0xB5, 0x10, 0x0D, 0x41, 0x93, 0xAD, 0xF9, 0x50)

// A node of the tree. Texts, items and rows are lent, not copied or referenced for the caller.
struct IItem : IUnknown {
  virtual ItemType STDMETHODCALLTYPE GetType() = 0;
  virtual const wchar_t* STDMETHODCALLTYPE GetId() = 0;
  virtual const wchar_t* STDMETHODCALLTYPE GetName() = 0;
  virtual const wchar_t* STDMETHODCALLTYPE GetIcon() = 0;
  virtual const wchar_t* STDMETHODCALLTYPE GetDesc() = 0;
  virtual const wchar_t* STDMETHODCALLTYPE GetRiskDesc() = 0;
  // What the last scan found and no clean has removed since.
  virtual LONGLONG STDMETHODCALLTYPE GetCount() = 0;
  virtual LONGLONG STDMETHODCALLTYPE GetSize() = 0;
  virtual void* STDMETHODCALLTYPE GetEngineHandle() = 0;
  virtual ItemUnit STDMETHODCALLTYPE GetUnit() = 0;
  virtual HRESULT STDMETHODCALLTYPE SetCheck(BOOL checked, BOOL recursive) = 0;
  virtual BOOL STDMETHODCALLTYPE GetCheck() = 0;
  // Whether the thing exists on this system.
  virtual BOOL STDMETHODCALLTYPE IsInstalled() = 0;
  virtual BOOL STDMETHODCALLTYPE GetRisk() = 0;
  virtual BOOL STDMETHODCALLTYPE IsNoDetail() = 0;
  virtual HRESULT STDMETHODCALLTYPE OpenDetailLocation(IDetail* row) = 0;
  virtual LONGLONG STDMETHODCALLTYPE GetCleanedCount() = 0;
  virtual LONGLONG STDMETHODCALLTYPE GetCleanedSize() = 0;
  // The "|"-separated names of the programs that hold the item, or null. Valid until the next call.
  virtual const wchar_t* STDMETHODCALLTYPE GetRunningProcText() = 0;
  virtual BOOL STDMETHODCALLTYPE IsProcessRunning() = 0;
  virtual BOOL STDMETHODCALLTYPE GetDefCheck() = 0;
  virtual void STDMETHODCALLTYPE SetUserData(void* value) = 0;
  virtual void* STDMETHODCALLTYPE GetUserData() = 0;
  virtual BOOL STDMETHODCALLTYPE IsPinned() = 0;
  virtual BOOL STDMETHODCALLTYPE NeedsReboot() = 0;

  // These four report their begin and end to the callback, which may be null. `removed` may be null
  // too; it is raised when the clean took the item out of its parent.
  virtual HRESULT STDMETHODCALLTYPE Scan(IComponent* component, IDataCallback* callback, const CancelFlag* cancel) = 0;
  virtual HRESULT STDMETHODCALLTYPE Clean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) = 0;
  virtual HRESULT STDMETHODCALLTYPE TerminateAndClean(IDataCallback* callback, const CancelFlag* cancel,
                                                      BOOL* removed) = 0;
  // Clean for roots and categories; does nothing on groups and items.
  virtual HRESULT STDMETHODCALLTYPE CleanContainer(IDataCallback* callback, const CancelFlag* cancel,
                                                   BOOL* removed) = 0;
  virtual HRESULT STDMETHODCALLTYPE ResetResult(const CancelFlag* cancel) = 0;
  virtual int STDMETHODCALLTYPE Reserved33(int) = 0;

  virtual BOOL STDMETHODCALLTYPE HasChildren() = 0;
  virtual int STDMETHODCALLTYPE GetChildCount() = 0;
  // Null out of range.
  virtual IItem* STDMETHODCALLTYPE GetChild(int index) = 0;
  // Null for a root, and for an item that has outlived its tree.
  virtual IItem* STDMETHODCALLTYPE GetParent() = 0;
  // Sorts the subtree: by ascending size, or else into display order.
  virtual HRESULT STDMETHODCALLTYPE SortChildren(BOOL bySize, const CancelFlag* cancel) = 0;

  virtual int STDMETHODCALLTYPE GetDetailCount() = 0;
  // Makes a new row at each call. The item keeps it until ClearDetails or the next scan.
  virtual IDetail* STDMETHODCALLTYPE GetDetail(int index) = 0;
  virtual void STDMETHODCALLTYPE ClearChildren() = 0;
  virtual void STDMETHODCALLTYPE ClearDetails() = 0;

  virtual HRESULT STDMETHODCALLTYPE GetProperty(ItemProperty id, VARIANT* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetProperty(ItemProperty id, const VARIANT* value) = 0;
  virtual int STDMETHODCALLTYPE Reserved45(int, int, int, int, int) = 0;
  // The deleting destructor. Holders of a reference call Release.
  virtual void STDMETHODCALLTYPE Destroy(UINT flags) = 0;

  // Appends the child with a reference; the child's parent stays as it is.
  virtual void STDMETHODCALLTYPE AddChild(IItem* const& child) = 0;
  virtual void STDMETHODCALLTYPE RemoveChild(IItem* child) = 0;

  // The work inside Scan, Clean and TerminateAndClean, without the item's own reports.
  virtual HRESULT STDMETHODCALLTYPE DoScan(IComponent* component, IDataCallback* callback,
                                           const CancelFlag* cancel) = 0;
  virtual HRESULT STDMETHODCALLTYPE DoClean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) = 0;
  virtual HRESULT STDMETHODCALLTYPE DoTerminateAndClean(IDataCallback* callback, const CancelFlag* cancel,
                                                        BOOL* removed) = 0;
};
__CRT_UUID_DECL(IItem, 0x558B84E7, 0x4011, 0x4759, 0x97, 0x65, 0xE7, 0x88, 0x28, 0x5E, 0x2E, 0x0E)
