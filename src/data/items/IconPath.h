// The places where the rules file says that a group's icon may be found. A provider works its path out on first demand
// and keeps it. Any thread.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "win/Com.h"
#include "win/Sync.h"

enum class IconPathKind : int {
  Registry = 0,
  Directory = 1,
};

struct IIconPathBase : IUnknown {
  virtual void Resolve() = 0;
  // False until the path has been worked out.
  virtual bool HasPath() = 0;
  // Resolves first. Empty when the place holds nothing.
  virtual std::wstring GetPath() = 0;
  virtual IconPathKind GetKind() = 0;
};
__CRT_UUID_DECL(IIconPathBase, 0xB10CDA9E, 0xAEF1, 0x4D85, 0xAC, 0x2D, 0xA7, 0x15, 0x83, 0x30, 0x77, 0x13)

namespace tidex {

class CIconPathBase : public win::CComObject<IIconPathBase> {
 public:
  void Resolve() override;
  bool HasPath() override;
  std::wstring GetPath() override;

 private:
  virtual std::wstring FindPath() const = 0;

  win::CCriticalSection m_lock;
  bool m_resolved = false;
  std::wstring m_path;
};

// A file path that may hold %NAME% macros.
class CDirIconPath final : public CIconPathBase {
 public:
  explicit CDirIconPath(std::wstring source) : m_source(std::move(source)) {}
  IconPathKind GetKind() override { return IconPathKind::Directory; }

 private:
  std::wstring FindPath() const override;

  const std::wstring m_source;
};

// A registry value that holds the path.
class CRegIconPath final : public CIconPathBase {
 public:
  // The rules file's "wow64" number; any other one means the 64-bit view.
  enum class View : int {
    Default = 0,
    Both = 2,
  };

  // The key begins with its root's name, as in "HKLM\Software".
  CRegIconPath(std::wstring key, std::wstring valueName, View view)
      : m_key(std::move(key)), m_valueName(std::move(valueName)), m_view(view) {}
  IconPathKind GetKind() override { return IconPathKind::Registry; }

 private:
  std::wstring FindPath() const override;

  const std::wstring m_key;
  const std::wstring m_valueName;
  const View m_view;
};

using IconPathList = std::vector<ComPtr<IIconPathBase>>;

// Null out of range.
ComPtr<IIconPathBase> GetIconPathAt(const IconPathList& list, int index);
// The first of the paths that gives a 48 by 48 icon; empty when none does. UI thread.
std::wstring FindLoadableIconPath(const IconPathList& list);

}  // namespace tidex
