// Times the XML reader against pugixml on a rules document of 5 MB.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <pugixml.hpp>

#include "core/xml/XmlDocument.h"
#include "win/Format.h"

namespace {

std::wstring MakeRules() {
  constexpr size_t kLength = 5 * 1024 * 1024;
  std::wstring xml = L"<cleaninfo>\n";
  for (int group = 0; xml.size() < kLength; ++group) {
    xml += win::Format(L"  <group id=\"g%d\" name=\"分组 %d\">\n", group, group);
    for (int item = 0; item < 20; ++item) {
      xml += win::Format(
          L"    <item id=\"g%d_%d\" name=\"临时文件 &amp; 日志\" icon=\"IDR_ITEM_TEMP\" defcheck=\"1\">\n"
          L"      <desc>程序运行时留下的文件，可以安全删除。</desc>\n"
          L"      <icon type=\"file\" path=\"%%PROGRAM_FILES%%\\Vendor\\App.exe\"/>\n"
          L"    </item>\n",
          group, item);
    }
    xml += L"  </group>\n";
  }
  return xml + L"</cleaninfo>\n";
}

// Walks one level of the tree, starting after the current position. Each element found is entered,
// counted recursively and left again, so that the next FindElement goes on with its sibling. A
// generated group yields 21: one for itself and 20 for its items, whose desc and icon have no id.
size_t CountIds(tidex::CXMLDocument& document) {
  size_t count = 0;
  while (document.FindElement()) {
    count += !document.GetAttribute(L"id").empty();
    document.EnterElement();
    count += CountIds(document);
    document.LeaveElement();
  }
  return count;
}

// The least of nine rounds is kept, since other load on the machine can only lengthen a round. The
// starting hour gives way to the first real time.
template <typename Work>
double BestMilliseconds(Work work) {
  std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
  for (int round = 0; round < 9; ++round) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return best.count();
}

}  // namespace

int main() {
  const std::wstring xml = MakeRules();
  bool parsed = true;
  const double ours = BestMilliseconds([&] { parsed &= tidex::CXMLDocument().Parse(xml); });
  const double theirs = BestMilliseconds([&] {
    // load_buffer takes a length in bytes, and it parses a copy, so each round gets the same text.
    parsed &= static_cast<bool>(pugi::xml_document().load_buffer(xml.data(), xml.size() * sizeof(wchar_t),
                                                                 pugi::parse_default, pugi::encoding_wchar));
  });

  tidex::CXMLDocument document;
  document.Parse(xml);
  size_t ids = 0;
  const double walk = BestMilliseconds([&] {
    // Without this, each round after the first would start at the end and time an empty walk.
    document.ResetPosition();
    ids = CountIds(document);
  });
  std::printf("XML, 5 MB: parsed in %.0f ms, %.2f times pugixml's %.0f ms; %u ids read in %.0f ms\n", ours,
              ours / theirs, theirs, ids, walk);
  return parsed ? 0 : 1;
}
