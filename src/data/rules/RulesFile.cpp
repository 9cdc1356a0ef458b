#include "data/rules/RulesFile.h"

#include "core/env/ModuleEnv.h"
#include "core/env/SuitePaths.h"
#include "core/env/SweeperTempFile.h"
#include "data/rules/DatContainer.h"
#include "win/Files.h"

namespace tidex {
namespace {

std::optional<std::wstring> UnpackDocument(std::span<const BYTE> container) {
  CSweeperTempFile unpacked;
  if (!unpacked.IsOpen() || !UnpackContainer(container, unpacked.Handle())) return std::nullopt;
  // Read back through the handle that wrote it, which shares nothing, so that no other program can take or change the
  // document between the write and the read.
  const auto utf8 = win::ReadWholeFile(unpacked.Handle());
  if (!utf8 || utf8->empty()) return std::nullopt;
  return CModuleEnv::Utf8ToWide(*utf8);
}

}  // namespace

std::wstring GetTidexDataFilePath() {
  return GetInstallPath(L"Sweeper\\ZelkTidexNew.dat");
}

std::optional<std::wstring> ReadTidexDataFile(const std::wstring& path) {
  const auto bytes = win::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return UnpackDocument({reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()});
}

std::optional<LoadedRules> LoadTidexDataFile(std::shared_ptr<CEngineContext> engine) {
  const auto document = ReadTidexDataFile(GetTidexDataFilePath());
  if (!document) return std::nullopt;
  return LoadedRules{CRulesLoader(std::move(engine)).Parse(*document)};
}

// Mends deleting the good file for bad bytes: only bytes that unpack and parse replace it, in one move.
bool ReplaceTidexDataFile(std::span<const uint8_t> bytes) {
  const auto document = UnpackDocument(bytes);
  if (!document || !CXMLDocument(XmlNameCase::IgnoreAsciiCase).Parse(*document)) return false;

  const std::wstring staged = GetInstallPath(L"Sweeper\\ZelkTidexNew2.dat");
  if (win::WriteWholeFile(staged, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}) &&
      MoveFileExW(staged.c_str(), GetTidexDataFilePath().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(staged.c_str());
  return false;
}

}  // namespace tidex
