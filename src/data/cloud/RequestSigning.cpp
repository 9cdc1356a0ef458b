#include "data/cloud/RequestSigning.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/CodePages.h"
#include "core/text/TextEditing.h"
#include "core/text/UrlEncoding.h"

namespace tidex {

Md5Digest SignCloudQuery(std::wstring_view text, std::wstring_view key) {
  // Splitting comes first, so an encoded "&" stays inside its piece. Empty pieces would add nothing.
  std::vector<std::string> pieces;
  for (const std::wstring& piece : SplitText(text, L"&")) pieces.push_back(UrlDecodeA(WideToNarrowString(piece)));
  std::ranges::sort(pieces);  // std::string compares its bytes as unsigned

  std::string signedBytes;
  for (const std::string& piece : pieces) signedBytes += piece;
  return ComputeMd5(signedBytes + WideToNarrowString(key));
}

}  // namespace tidex
