#include "details/shared/RowStatus.h"

#include "core/ui/ElementHelpers.h"
#include "details/shared/DetailElements.h"

namespace tidex {
namespace {

enum class Id {
  Picture = 6250,
  Text = 6251,
};

constexpr Spinner kCleaningSpinner{L"IDR_PIC_CLEANING", 18, 50};

}  // namespace

void SetRowStatus(const CVistrelUIBase& page, const CElement& row, RowStatus status) {
  const CElement picture = row.Find(Id::Picture);
  const CElement text = row.Find(Id::Text);
  switch (status) {
    case RowStatus::Cleaning:
      PlaySpinner(page, picture, kCleaningSpinner);
      ShowLabel(text, page.LoadStringByName(L"IDS_DETAIL_ITEM_CLEANING"), kDetailNameStyle);
      break;
    case RowStatus::WaitingForClose:
      ShowLabel(text, page.LoadStringByName(L"IDS_DETAIL_ITEM_CLEAN_WAIT_CLOSE"), kDetailNameStyle);
      break;
    case RowStatus::Done:
      StopSpinner(picture);
      ShowLabel(text, page.LoadStringByName(L"IDS_DETAIL_ITEM_CLEAN_DONE"), kDetailDoneStyle);
      break;
    case RowStatus::None:
      StopSpinner(picture);
      ShowElement(text, false);
      break;
  }
}

}  // namespace tidex
