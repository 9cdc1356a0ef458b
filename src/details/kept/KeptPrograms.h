// The programs that the user keeps, as the software group of the scan list holds them. UI thread only.
#pragma once

#include "data/items/ItemBase.h"
#include "win/Lifetime.h"

namespace tidex {

class CScanListGroup;
class IListItem;

class IKeptPrograms {
 public:
  // In the order in which they are listed.
  virtual ItemList Programs() const = 0;
  // Makes the program a finding again.
  virtual void Restore(IItem* program) = 0;
  // Forgets a program that was uninstalled.
  virtual void Remove(IItem* program) = 0;

 protected:
  ~IKeptPrograms() = default;
};

// The group destroys a row when it restores or removes it, so no row is kept here: each is looked up by its program.
class CGroupKeptPrograms final : public IKeptPrograms {
 public:
  explicit CGroupKeptPrograms(CScanListGroup& group);

  ItemList Programs() const override;
  void Restore(IItem* program) override;
  void Remove(IItem* program) override;

 private:
  IListItem* FindRow(IItem* program) const;

  const win::WeakPtr<CScanListGroup> m_group;
};

}  // namespace tidex
