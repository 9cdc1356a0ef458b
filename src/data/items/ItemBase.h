// The generic node of the item tree. The engine's worker scans and cleans it while the UI thread reads it, so all that
// changes lies under the item's lock, which is never held across a call into a component or a child's work.
#pragma once

#include <tidex/DataEngine.h>

#include <string>
#include <vector>

#include "data/components/Component.h"
#include "data/items/IconPath.h"
#include "win/Com.h"
#include "win/Lifetime.h"
#include "win/Sync.h"

namespace tidex {

using ItemList = std::vector<ComPtr<IItem>>;

class CItemBase : public win::CComObject<IItem> {
 public:
  // Whether a clean visits the children, or leaves them to the component.
  enum class CleanChildren { No, Yes };

  explicit CItemBase(CleanChildren cleanChildren = CleanChildren::Yes);

  // Every item of a tree is a CItemBase. Null for null.
  static CItemBase* From(IItem* item) { return dynamic_cast<CItemBase*>(item); }

  // What the item is. Set by its maker before another thread sees it, and read without the lock.
  void SetType(ItemType type) { m_type = type; }
  void SetId(std::wstring id) { m_id = std::move(id); }
  void SetName(std::wstring name) { m_name = std::move(name); }
  void SetIcon(std::wstring icon) { m_icon = std::move(icon); }
  void SetDesc(std::wstring desc) { m_desc = std::move(desc); }
  void SetRiskDesc(std::wstring riskDesc) { m_riskDesc = std::move(riskDesc); }
  void SetUnit(ItemUnit unit) { m_unit = unit; }
  void SetNoDetail(bool noDetail) { m_noDetail = noDetail; }
  // The rules file's own "installed" value: such an item counts as installed whatever a scan finds below it.
  void SetInstalledAttribute(bool installed) { m_installedAttribute = installed; }
  bool HasInstalledAttribute() const { return m_installedAttribute; }
  // A category whose children its component builds (IComponent::ScanCategory).
  void SetScanByComponent(bool byComponent) { m_scanByComponent = byComponent; }
  bool IsScanByComponent() const { return m_scanByComponent; }
  void AddIconPath(ComPtr<IIconPathBase> provider) { m_iconPaths.push_back(std::move(provider)); }
  const IconPathList& GetIconPaths() const { return m_iconPaths; }

  // The item's state. Any thread.
  void SetInstalled(bool installed);
  void SetRisk(bool risk);
  void SetDefCheck(bool checked);
  void SetPinned(bool pinned);
  void SetScannable(bool scannable);
  bool IsScannable() const;
  void SetCloud(bool cloud);
  void SetEngineHandle(void* handle);
  // The parent is watched, not held.
  void SetParent(IItem* parent);
  // The component that scanned the item and answers for it. It is held, since an item may outlive its tree.
  void SetComponent(IComponent* component);
  ComPtr<IComponent> GetComponent() const;

  // These change this item alone.
  void SetCount(LONGLONG count);
  void SetSize(LONGLONG size);
  void AddCount(LONGLONG count);
  void AddSize(LONGLONG size);
  // These move an amount from "found" to "cleaned", here and in every ancestor.
  void AccountCleanedCount(LONGLONG count);
  void AccountCleanedSize(LONGLONG size);

  // Forgets the last scan in the whole subtree: amounts, check states, pins, detail rows and engine handles, which go
  // back to the component when one is given.
  void ResetScanState(IComponent* component);

  // A copy with references: the way to walk children that another thread may change.
  ItemList GetChildren() const;
  // The child with a reference; null out of range.
  ComPtr<IItem> HoldChild(int index) const;

  // The rows that the component has made so far.
  void AddDetail(IDetail* row);
  int GetStoredDetailCount() const;
  IDetail* GetStoredDetail(int index) const;
  // GetDetail for a caller that keeps the row itself, so that walking the rows does not pile them up in the item.
  ComPtr<IDetail> TakeDetail(int index);

  // IItem
  ItemType STDMETHODCALLTYPE GetType() override { return m_type; }
  const wchar_t* STDMETHODCALLTYPE GetId() override { return m_id.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetName() override { return m_name.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetIcon() override { return m_icon.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetDesc() override { return m_desc.c_str(); }
  const wchar_t* STDMETHODCALLTYPE GetRiskDesc() override { return m_riskDesc.c_str(); }
  LONGLONG STDMETHODCALLTYPE GetCount() override;
  LONGLONG STDMETHODCALLTYPE GetSize() override;
  void* STDMETHODCALLTYPE GetEngineHandle() override;
  ItemUnit STDMETHODCALLTYPE GetUnit() override { return m_unit; }
  HRESULT STDMETHODCALLTYPE SetCheck(BOOL checked, BOOL recursive) override;
  BOOL STDMETHODCALLTYPE GetCheck() override;
  BOOL STDMETHODCALLTYPE IsInstalled() override;
  BOOL STDMETHODCALLTYPE GetRisk() override;
  BOOL STDMETHODCALLTYPE IsNoDetail() override { return m_noDetail; }
  HRESULT STDMETHODCALLTYPE OpenDetailLocation(IDetail* row) override;
  LONGLONG STDMETHODCALLTYPE GetCleanedCount() override;
  LONGLONG STDMETHODCALLTYPE GetCleanedSize() override;
  const wchar_t* STDMETHODCALLTYPE GetRunningProcText() override;
  BOOL STDMETHODCALLTYPE IsProcessRunning() override;
  BOOL STDMETHODCALLTYPE GetDefCheck() override;
  void STDMETHODCALLTYPE SetUserData(void* value) override;
  void* STDMETHODCALLTYPE GetUserData() override;
  BOOL STDMETHODCALLTYPE IsPinned() override;
  BOOL STDMETHODCALLTYPE NeedsReboot() override { return FALSE; }
  HRESULT STDMETHODCALLTYPE Scan(IComponent* component, IDataCallback* callback, const CancelFlag* cancel) override;
  HRESULT STDMETHODCALLTYPE Clean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) override;
  HRESULT STDMETHODCALLTYPE TerminateAndClean(IDataCallback* callback, const CancelFlag* cancel,
                                              BOOL* removed) override;
  HRESULT STDMETHODCALLTYPE CleanContainer(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) override;
  HRESULT STDMETHODCALLTYPE ResetResult(const CancelFlag*) override { return S_OK; }
  int STDMETHODCALLTYPE Reserved33(int) override { return 0; }
  BOOL STDMETHODCALLTYPE HasChildren() override { return GetChildCount() > 0; }
  int STDMETHODCALLTYPE GetChildCount() override;
  IItem* STDMETHODCALLTYPE GetChild(int index) override;
  IItem* STDMETHODCALLTYPE GetParent() override;
  HRESULT STDMETHODCALLTYPE SortChildren(BOOL bySize, const CancelFlag* cancel) override;
  int STDMETHODCALLTYPE GetDetailCount() override;
  IDetail* STDMETHODCALLTYPE GetDetail(int index) override;
  void STDMETHODCALLTYPE ClearChildren() override;
  void STDMETHODCALLTYPE ClearDetails() override;
  HRESULT STDMETHODCALLTYPE GetProperty(ItemProperty id, VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE SetProperty(ItemProperty id, const VARIANT* value) override;
  int STDMETHODCALLTYPE Reserved45(int, int, int, int, int) override { return 0; }
  void STDMETHODCALLTYPE Destroy(UINT flags) override;
  void STDMETHODCALLTYPE AddChild(IItem* const& child) override;
  void STDMETHODCALLTYPE RemoveChild(IItem* child) override;
  HRESULT STDMETHODCALLTYPE DoScan(IComponent* component, IDataCallback* callback, const CancelFlag* cancel) override;
  HRESULT STDMETHODCALLTYPE DoClean(IDataCallback* callback, const CancelFlag* cancel, BOOL* removed) override;
  HRESULT STDMETHODCALLTYPE DoTerminateAndClean(IDataCallback* callback, const CancelFlag* cancel,
                                                BOOL* removed) override;

 private:
  struct Amount {
    LONGLONG found = 0;
    LONGLONG cleaned = 0;
  };
  using CleanOperation = HRESULT (STDMETHODCALLTYPE IItem::*)(IDataCallback*, const CancelFlag*, BOOL*);

  template <class T>
  T Read(const T& member) const;
  template <class T>
  void Write(T& member, T value);
  template <class Result, class Question>
  Result AskComponent(Result otherwise, Question question);

  void AccountCleaned(Amount CItemBase::*amount, LONGLONG delta);
  bool ScanThroughComponent(IComponent& component, const CancelFlag* cancel);
  void ScanChildren(IComponent* component, IDataCallback* callback, const CancelFlag* cancel);
  bool CleanEachChild(CleanOperation operation, IDataCallback* callback, const CancelFlag* cancel);
  bool IsOfComponent(const wchar_t* componentId) const;

  const CleanChildren m_cleanChildren;
  ItemType m_type = ItemType::None;
  ItemUnit m_unit = ItemUnit::None;
  bool m_noDetail = false;
  bool m_installedAttribute = false;
  bool m_scanByComponent = false;
  std::wstring m_id;
  std::wstring m_name;
  std::wstring m_icon;
  std::wstring m_desc;
  std::wstring m_riskDesc;
  IconPathList m_iconPaths;

  mutable win::CCriticalSection m_lock;  // guards the members below
  Amount m_count;
  Amount m_size;
  BOOL m_checked = FALSE;
  bool m_installed = false;
  bool m_risk = false;
  bool m_defCheck = false;
  bool m_pinned = false;
  bool m_scannable = true;
  bool m_cloud = false;
  void* m_engineHandle = nullptr;
  void* m_userData = nullptr;
  win::WeakPtr<CItemBase> m_parent;
  ComPtr<IComponent> m_component;
  std::vector<ComPtr<IDetail>> m_details;
  ItemList m_children;

  win::CLifetime m_lifetime;
};

// The item's children with references; empty for null.
ItemList GetItemChildren(IItem* item);

}  // namespace tidex
