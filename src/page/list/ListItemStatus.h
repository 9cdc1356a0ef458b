// The picture and the text of a tile's status pill, by the kind of finding. A provider keeps nothing but its row, and
// reads the row and its item anew at each call. UI thread.
#pragma once

#include <tidex/Item.h>

#include <memory>
#include <optional>
#include <string>

namespace tidex {

class IListItem;

// `live` is set for the tiles that are added during a scan.
class IListItemStatus {
 public:
  virtual ~IListItemStatus() = default;

  virtual void SetRow(IListItem* row) = 0;
  // Hands the picture's name to IListItem::UpdateStatusIcon.
  virtual void ApplyStatusIcon(bool hover, bool live) = 0;
  // What an idle tile says.
  virtual std::wstring GetText(bool live) const = 0;
};

// The provider for the item's place in the tree; null for an item below a group, and for one without a parent.
std::unique_ptr<IListItemStatus> CreateListItemStatus(IItem* item);

struct StatusPill {
  enum class Colour { Green, Orange, Gray, Red };
  enum class Shape { Arrow, Hover, NoArrow };

  std::wstring PictureName() const;

  Colour colour;
  Shape shape;
};

class CListItemBaseStatus : public IListItemStatus {
 public:
  void SetRow(IListItem* row) final { m_row = row; }
  void ApplyStatusIcon(bool hover, bool live) final;
  std::wstring GetText(bool live) const final;

 protected:
  // Both are asked only about a row with an item.
  virtual StatusPill ChoosePill(const IListItem& row, bool hover, bool live) const = 0;
  // The item's amount, or why there is none.
  virtual std::wstring ChooseText(IItem* item, bool live) const;

 private:
  IListItem* m_row = nullptr;
};

// Orange for what the next clean removes.
class CListItemNormalStatus final : public CListItemBaseStatus {
  StatusPill ChoosePill(const IListItem& row, bool hover, bool live) const override;
};

// Shows the advice on a program.
class CListItemCleanSoftStatus final : public CListItemBaseStatus {
  StatusPill ChoosePill(const IListItem& row, bool hover, bool live) const override;
  std::wstring ChooseText(IItem* item, bool live) const override;
};

// Coloured by the plug-in group.
class CListItemPluginStatus final : public CListItemBaseStatus {
  StatusPill ChoosePill(const IListItem& row, bool hover, bool live) const override;
};

// For a category that is shown as a tile because it has no findings.
class CListItemOtherStatus final : public CListItemBaseStatus {
  StatusPill ChoosePill(const IListItem& row, bool hover, bool live) const override;
  std::wstring ChooseText(IItem* item, bool live) const override;
};

}  // namespace tidex
