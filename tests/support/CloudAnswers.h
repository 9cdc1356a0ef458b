// Makes answers as the configuration service does.
#pragma once

#include <string>
#include <string_view>

namespace tidex::test {

std::string EncodeBase64(std::string_view bytes);
// In base64, with the filler.
std::string EncodeCloudAnswer(std::string_view json);
// A good answer whose node for the query `name` is the JSON text `node`.
std::string MakeCloudAnswer(const std::string& name, const std::string& node);

}  // namespace tidex::test
