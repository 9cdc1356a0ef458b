#include "core/text/CodePages.h"

#include "win/Strings.h"

namespace tidex {

std::string WideToNarrowString(std::wstring_view text) {
  return win::ToCodePage(text, CP_THREAD_ACP);
}

}  // namespace tidex
