#include "data/components/PluginComp.h"

#include <algorithm>
#include <utility>

#include "core/env/SiblingLoaders.h"
#include "core/env/SuitePaths.h"
#include "data/components/PluginItemProxy.h"
#include "data/engine/DataEngineHolder.h"
#include "data/items/DetailBase.h"
#include "data/items/ItemProperties.h"
#include "win/Guard.h"
#include "win/Module.h"
#include "win/Strings.h"

namespace tidex {
namespace {

constexpr int kControlStartValue = 88;
constexpr size_t kDetailTextLimit = 2048;

struct Holder {
  DWORD flag;
  const wchar_t* text;
};
// Only the first that applies is named to the user.
constexpr Holder kHolders[] = {
    {kPluginHeldByExplorer, L"IDS_PLUGIN_PROC_OCUPPY_EXPLORER|"},
    {kPluginHeldByInternetExplorer, L"IDS_PLUGIN_PROC_OCUPPY_IE|"},
    {kPluginHeldByChrome, L"IDS_PLUGIN_PROC_OCUPPY_CHROME|"},
};

const Holder* FindHolder(DWORD processFlags) {
  const auto found = std::ranges::find_if(kHolders, [&](const Holder& holder) { return processFlags & holder.flag; });
  return found != std::end(kHolders) ? found : nullptr;
}

std::vector<std::wstring> ReadList(IPluginEntry& entry, const char* name) {
  int length = 0;
  int count = 0;
  entry.GetList(name, nullptr, &length, &count);
  if (length <= 0 || count <= 0) return {};
  std::wstring buffer(length, L'\0');
  entry.GetList(name, buffer.data(), &length, &count);

  std::vector<std::wstring> texts;
  for (size_t start = 0; count > 0 && start < buffer.size(); --count) {
    std::wstring text = &buffer[start];
    start += text.size() + 1;
    if (text.size() < kDetailTextLimit) texts.push_back(std::move(text));
  }
  return texts;
}

int AddRows(CItemBase& item, const std::vector<std::wstring>& texts, DetailKind kind) {
  for (const std::wstring& text : texts) {
    item.AddDetail(win::MakeCom<CDetailBase>(DetailFields{.text = text, .kind = kind}).Get());
  }
  return static_cast<int>(texts.size());
}

// Reports the groups and sums them up in the category.
void ReportGroups(CItemBase& category, IDataCallback* callback) {
  const auto isChecked = [](const ComPtr<IItem>& item) { return item->GetCheck() != FALSE; };
  const ItemList groups = category.GetChildren();
  LONGLONG total = 0;
  for (const ComPtr<IItem>& group : groups) {
    if (callback) callback->OnBegin(DATA_CALLBACK_TYPE::ScanItem, group.Get(), 0, 0);
    group->SetCheck(std::ranges::any_of(GetItemChildren(group.Get()), isChecked), FALSE);
    total += group->GetCount();
    if (callback) callback->OnEnd(DATA_CALLBACK_TYPE::ScanItem, group.Get(), 0, 0);
  }
  category.SetCheck(std::ranges::any_of(groups, isChecked), FALSE);
  category.SetCount(total);
}

}  // namespace

bool CPluginComp::LoadEngine() {
  if (GetControl()) return true;
  const HMODULE module = LoadSiblingLibrary(GetInstallPath(L"Adshield.dll"));
  const auto create = win::GetExport<CreatePluginControlFn>(module, "Plugward_CreatePluginControl2");
  IPluginControl* const made = create ? create() : nullptr;
  if (!made) return false;
  std::shared_ptr<IPluginControl> control(made, [](IPluginControl* unused) { unused->Release(); });
  if (!control->Init()) {
    std::scoped_lock lock(m_lock);
    m_refusedControl = std::move(control);
    return false;
  }
  control->SetValue(kControlStartValue);

  std::scoped_lock lock(m_lock);
  m_control = std::move(control);
  return true;
}

void CPluginComp::UnloadEngine() {
  ForgetLastScan();
  std::scoped_lock lock(m_lock);
  m_control.reset();
  m_refusedControl.reset();
  m_callback.Reset();
}

HRESULT CPluginComp::ScanCategory(IItem* category, IDataCallback* callback, const CancelFlag* cancel) {
  if (!category) return S_OK;
  if (category->GetType() != ItemType::Category) return static_cast<HRESULT>(category->GetType());
  {
    std::scoped_lock lock(m_lock);
    m_callback = callback;
  }
  const auto control = GetControl();
  ForgetLastScan();
  // Mends using a control that failed to load: without one the groups are reported empty.
  if (control) control->Reset();
  PrepareGroups(*category);

  if (callback) callback->OnBegin(DATA_CALLBACK_TYPE::ScanItem, category, 0, 0);
  if (control) ReadPlugins(*control, cancel);
  ReportGroups(*CItemBase::From(category), callback);
  if (callback) callback->OnEnd(DATA_CALLBACK_TYPE::ScanItem, category, 0, 0);
  return S_OK;
}

void CPluginComp::StopScan() {
  // Held, so that the next scan cannot reset the control under the entry.
  std::scoped_lock lock(m_lock);
  if (m_currentScanEntry) m_currentScanEntry->Stop();
}

void CPluginComp::ReleaseItemHandle(IItem* item) {
  if (const Plugin plugin = PluginOf(item)) plugin.entry->Release();
}

HRESULT CPluginComp::CleanItem(IItem* item, BOOL* removed) {
  return IsProcessRunning(item) ? kItemHeld : TerminateAndCleanItem(item, removed);
}

// The programs that held it were closed by PrepareTerminateAndClean.
HRESULT CPluginComp::TerminateAndCleanItem(IItem* item, BOOL* removed) {
  const Plugin plugin = PluginOf(item);
  // Mends a group's close-and-clean skipping every second plug-in: the removed flag is passed on.
  return plugin ? Remove(*item, *plugin.entry, removed) : S_OK;
}

void CPluginComp::PrepareTerminateAndClean(IItem* const* items, int count) {
  const auto control = GetControl();
  if (!control || !items || count < 1) return;

  std::vector<IPluginEntry*> entries;
  const auto gather = [&](IItem* item) {
    if (const Plugin plugin = PluginOf(item)) entries.push_back(plugin.entry);
  };
  for (IItem* item : std::span(items, count)) {
    if (!IsPluginItem(item)) continue;
    gather(item);
    if (item->GetType() != ItemType::Group) continue;
    for (const ComPtr<IItem>& child : GetItemChildren(item)) {
      if (child->GetCheck()) gather(child.Get());
    }
  }
  if (entries.empty()) return;
  m_closedProcesses = control->GetProcessFlags(entries.data(), static_cast<int>(entries.size()));
  control->CloseProcesses(m_closedProcesses);
}

void CPluginComp::FinishTerminateAndClean() {
  // Mends browsers restarted by a later run without plug-ins: the flags are cleared after the restart.
  const DWORD closed = std::exchange(m_closedProcesses, 0);
  if (const auto control = GetControl(); control && closed != 0) control->RestartProcesses(closed);
}

int CPluginComp::GetDetailCount(IItem* item) {
  const Plugin plugin = PluginOf(item);
  if (!plugin) return 0;
  CItemBase& node = *CItemBase::From(item);
  const int registryRows = AddRows(node, ReadList(*plugin.entry, "Registries"), DetailKind::RegistryEntry);
  return registryRows + AddRows(node, ReadList(*plugin.entry, "Files"), DetailKind::File);
}

IDetail* CPluginComp::GetDetail(IItem* item, int index) {
  return IsLeaf(item) ? CItemBase::From(item)->GetStoredDetail(index) : nullptr;
}

const wchar_t* CPluginComp::GetRunningProcText(IItem* item) {
  const Holder* const holder = FindHolder(PluginOf(item).GetProcessFlags());
  return holder ? holder->text : L"";
}

bool CPluginComp::IsProcessRunning(IItem* item) {
  return FindHolder(PluginOf(item).GetProcessFlags()) != nullptr;
}

bool CPluginComp::NeedsReboot(IItem* item) {
  const Plugin plugin = PluginOf(item);
  return plugin && win::ToInt(QueryPluginAttribute(*plugin.entry, L"NeedReboot")) == 1;
}

void CPluginComp::SetItemTrusted(IItem* item, bool trusted) {
  const Plugin plugin = PluginOf(item);
  if (!plugin) return;
  if (trusted) {
    plugin.entry->Trust();
  } else {
    plugin.entry->Untrust();
  }

  const ComPtr<IItem> oldGroup = item->GetParent();
  const std::optional<Group> group = trusted ? Group::Trusted : GroupByCleanType(*plugin.entry);
  if (!group || !JoinGroup(*CItemBase::From(item), *group) || !oldGroup) return;
  oldGroup->RemoveChild(item);
  CItemBase::From(oldGroup.Get())->AddCount(-1);
}

std::shared_ptr<IPluginControl> CPluginComp::GetControl() const {
  std::scoped_lock lock(m_lock);
  return m_control;
}

CPluginComp::Plugin CPluginComp::PluginOf(IItem* item) const {
  if (!IsLeaf(item)) return {};
  return {GetControl(), static_cast<IPluginEntry*>(item->GetEngineHandle())};
}

void CPluginComp::ForgetLastScan() {
  std::unique_lock lock(m_lock);
  const auto groups = std::exchange(m_groups, {});
  const ItemList removedItems = std::exchange(m_removedItems, {});
  lock.unlock();
  // No reset of the tree reaches these any more.
  for (const ComPtr<IItem>& item : removedItems) {
    ReleaseItemHandle(item.Get());
    CItemBase::From(item.Get())->SetEngineHandle(nullptr);
  }
}

void CPluginComp::PrepareGroups(IItem& category) {
  CItemBase& node = *CItemBase::From(&category);
  node.ResetScanState(this);
  node.SetComponent(this);
  for (const ComPtr<IItem>& group : node.GetChildren()) {
    group->ClearChildren();
    if (const int number = GetPluginGroupIndex(group.Get()); number > 0) {
      std::scoped_lock lock(m_lock);
      m_groups[number - 1] = group;
    }
  }
}

void CPluginComp::ReadPlugins(IPluginControl& control, const CancelFlag* cancel) {
  for (int index = 0, count = control.GetEntryCount(); index < count && !IsCancelled(cancel); ++index) {
    Sleep(1);
    IPluginScanEntry* scanEntry = nullptr;
    control.GetEntry(index, &scanEntry);
    if (!scanEntry) continue;
    SetCurrentScanEntry(scanEntry);
    scanEntry->Enumerate(&OnRecord, this);
    SetCurrentScanEntry(nullptr);
  }
}

void CPluginComp::SetCurrentScanEntry(IPluginScanEntry* scanEntry) {
  std::scoped_lock lock(m_lock);
  m_currentScanEntry = scanEntry;
}

BOOL CPluginComp::OnRecord(void* context, const wchar_t* name, const wchar_t* value) {
  if (!win::EqualsNoCase(win::ViewOrEmpty(name), L"AddEntryItem") || win::ViewOrEmpty(value).empty()) return TRUE;
  auto& self = *static_cast<CPluginComp*>(context);
  IPluginEntry* entry = nullptr;
  self.m_currentScanEntry->GetPlugin(win::ToInt(value), &entry);  // it only changes between enumerations
  if (!entry || win::Guard(false, [&] { return self.AddPluginItem(*entry); })) return TRUE;
  entry->Release();
  return FALSE;
}

bool CPluginComp::AddPluginItem(IPluginEntry& entry) {
  const auto item = win::MakeCom<CPluginItemProxy>(entry);
  item->SetComponent(this);
  const std::optional<Group> group = entry.IsTrusted() ? Group::Trusted : GroupByCleanType(entry);
  if (!group || !JoinGroup(*item.Get(), *group)) return false;

  const int record = GetItemIgnoreState(item.Get());
  const bool chosen = record == 0 || (record != 1 && item->GetParent()->GetDefCheck());
  if (!chosen) GetDataEngineHolder().AddIgnored(item.Get());
  item->SetCheck(chosen && group != Group::Trusted, FALSE);
  item->SetDefCheck(IsPluginCleanType4(item.Get()));
  return true;
}

std::optional<CPluginComp::Group> CPluginComp::GroupByCleanType(IPluginEntry& entry) {
  switch (QueryPluginCleanType(entry)) {
    case PluginCleanType::Keep:
    case PluginCleanType::Needed:
      return Group::Keep;
    case PluginCleanType::Optional:
      return Group::Optional;
    case PluginCleanType::Remove:
      return Group::Remove;
  }
  return std::nullopt;
}

bool CPluginComp::JoinGroup(CItemBase& item, Group group) {
  std::unique_lock lock(m_lock);
  const ComPtr<IItem> target = m_groups[static_cast<size_t>(group)];
  lock.unlock();
  if (!target) return false;

  item.SetParent(target.Get());
  target->AddChild(&item);
  if (group == Group::Remove) {
    CItemBase::From(target.Get())->SetPinned(true);
    if (CItemBase* const category = CItemBase::From(target->GetParent())) category->SetPinned(true);
  }
  return true;
}

HRESULT CPluginComp::Remove(IItem& item, IPluginEntry& entry, BOOL* removed) {
  if (removed) *removed = FALSE;
  const bool wasTrusted = entry.IsTrusted();
  if (wasTrusted) entry.Untrust();
  // Mends an unconfirmed removal that dropped the item and its records: it answers E_FAIL and keeps them.
  if (!entry.Remove(L"")) {
    if (wasTrusted) entry.Trust();  // it stays in the trusted group
    return E_FAIL;
  }

  CItemBase::From(&item)->AccountCleanedCount(1);
  if (IItem* const group = item.GetParent()) {
    {
      std::scoped_lock lock(m_lock);
      m_removedItems.emplace_back(&item);
    }
    group->RemoveChild(&item);
    if (removed) *removed = TRUE;
  }
  DeleteItemSection(&item);
  return S_OK;
}

}  // namespace tidex
