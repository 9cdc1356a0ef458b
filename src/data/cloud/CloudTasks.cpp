#include "data/cloud/CloudTasks.h"

#include <optional>

#include "core/store/ToolShowConfig.h"
#include "data/cloud/CSTaskBase.h"
#include "data/cloud/CloudAnswer.h"
#include "data/rules/RulesFile.h"
#include "win/Strings.h"

namespace tidex {
namespace {

using Owner = std::weak_ptr<ICloudDataOwner>;

std::optional<std::wstring> FindText(const Json::Value& node, std::initializer_list<const char*> path) {
  const Json::Value& value = FindJsonMember(node, path);
  return value.isString() ? std::optional(win::FromUtf8(value.asString())) : std::nullopt;
}

// Empty without a file.
std::vector<uint8_t> FindFile(const Json::Value& node) {
  const Json::Value& value = FindJsonMember(node, {"value"});
  return value.isString() ? DecodeLenientBase64(value.asString()) : std::vector<uint8_t>();
}

class CGetSoftIconUIChg final : public CCSTaskBase {
 public:
  CGetSoftIconUIChg(const CloudService& service, Owner owner)
      : CCSTaskBase(ZorqTaskType::SoftIconVersion, "softiconchg", service), m_owner(std::move(owner)) {}

 private:
  void OnData(const Json::Value& node) override {
    const auto owner = m_owner.lock();
    if (!owner) return;
    if (const auto url = FindText(node, {"attributes", "pluginvoteurl"})) owner->SetVoteUrl(*url);
    if (const auto version = FindText(node, {"value"})) owner->OnSoftIconVersion(*version);
  }

  const Owner m_owner;
};

class CGetSoftIconUIVal final : public CCSTaskBase {
 public:
  CGetSoftIconUIVal(const CloudService& service, Owner owner)
      : CCSTaskBase(ZorqTaskType::SoftIconData, "softiconval", service), m_owner(std::move(owner)) {}

 private:
  void OnData(const Json::Value& node) override {
    if (const auto owner = m_owner.lock()) owner->InstallSoftIconPackage(FindFile(node));
  }

  const Owner m_owner;
};

class CGetADCfgTask final : public CCSTaskBase {
 public:
  explicit CGetADCfgTask(const CloudService& service) : CCSTaskBase(ZorqTaskType::Advertisement, "ad", service) {}

 private:
  void OnData(const Json::Value& node) override {
    const Json::Value& attributes = FindJsonMember(node, {"attributes"});
    if (!attributes.isObject()) return;
    const auto isOn = [&](const char* name) { return FindText(attributes, {name}) == L"1"; };
    const auto times = [&](const char* name) { return win::ToInt(FindText(attributes, {name}).value_or(L"3")); };
    CToolShowConfig& config = GetToolShowConfig();
    config.ca_show = isOn("ca_show");
    config.ca_showtimes = times("ca_showtimes");
    config.cwx_show = isOn("cwx_show");
    config.cwx_showtimes = times("cwx_showtimes");
  }
};

class CGetTidexNewDatChg final : public CCSTaskBase {
 public:
  CGetTidexNewDatChg(const CloudService& service, Owner owner)
      : CCSTaskBase(ZorqTaskType::RulesVersion, "ZelkTidexNewchgV2", service), m_owner(std::move(owner)) {}

 private:
  void OnData(const Json::Value& node) override {
    const auto owner = m_owner.lock();
    const auto version = FindText(node, {"value"});
    if (owner && version) owner->SetCloudRulesVersion(*version);
  }

  const Owner m_owner;
};

class CGetTidexNewDatVal final : public CCSTaskBase {
 public:
  explicit CGetTidexNewDatVal(const CloudService& service)
      : CCSTaskBase(ZorqTaskType::RulesData, "ZelkTidexNewvalV2", service) {}

 private:
  // Mends any decoded bytes replacing the rules: only bytes that unpack and parse do.
  void OnData(const Json::Value& node) override { ReplaceTidexDataFile(FindFile(node)); }
};

}  // namespace

std::shared_ptr<IZorqTask> CreateCloudTask(ZorqTaskType type, const CloudService& service, Owner owner) {
  switch (type) {
    case ZorqTaskType::SoftIconVersion:
      return std::make_shared<CGetSoftIconUIChg>(service, std::move(owner));
    case ZorqTaskType::SoftIconData:
      return std::make_shared<CGetSoftIconUIVal>(service, std::move(owner));
    case ZorqTaskType::Advertisement:
      return std::make_shared<CGetADCfgTask>(service);
    case ZorqTaskType::RulesVersion:
      return std::make_shared<CGetTidexNewDatChg>(service, std::move(owner));
    case ZorqTaskType::RulesData:
      return std::make_shared<CGetTidexNewDatVal>(service);
    case ZorqTaskType::None:
      break;
  }
  return nullptr;
}

}  // namespace tidex
