#include "support/CloudAnswers.h"

#include <cstdint>

namespace tidex::test {

std::string EncodeBase64(std::string_view bytes) {
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    uint32_t bits = 0;
    for (size_t index = 0; index < group.size(); ++index)
      bits |= static_cast<uint8_t>(group[index]) << (16 - 8 * index);
    for (size_t index = 0; index < 4; ++index)
      text += index <= group.size() ? kDigits[bits >> (18 - 6 * index) & 63] : '=';
  }
  return text;
}

std::string EncodeCloudAnswer(std::string_view json) {
  const std::string digits = EncodeBase64(json);
  std::string text;
  for (size_t start = 0; start < digits.size(); start += 10) text += (start ? "A" : "") + digits.substr(start, 10);
  return text;
}

std::string MakeCloudAnswer(const std::string& name, const std::string& node) {
  return EncodeCloudAnswer(R"({"errno":0,"data":{"QL":{"cleansoft":{")" + name + R"(":{"@self":)" + node + "}}}}}");
}

}  // namespace tidex::test
