#include "core/store/EncodeTextFile.h"

#include <vector>

namespace tidex::util {
namespace {

// Constants of the file format.
constexpr wchar_t kTextSeed = 0x5AC3;
constexpr BYTE kByteIncrement = 1;

// The key moves on by each plain unit, so equal units do not look alike.
template <typename Unit>
void Scramble(std::span<Unit> units, Unit key, Unit step) {
  for (Unit& unit : units) {
    const Unit plain = unit;
    unit ^= key;
    key += plain + step;
  }
}

template <typename Unit>
void Unscramble(std::span<Unit> units, Unit key, Unit step) {
  for (Unit& unit : units) {
    unit ^= key;
    key += unit + step;
  }
}

}  // namespace

CEncodeTextFile::CEncodeTextFile(HANDLE file, uint16_t step) : m_file(file), m_step(step) {}

bool CEncodeTextFile::WriteText(std::wstring_view text) {
  std::wstring units(text);
  Scramble<wchar_t>(units, kTextSeed, m_step);
  return Write(units.data(), units.size() * sizeof(wchar_t));
}

bool CEncodeTextFile::ReadText(std::wstring& text) {
  const std::optional<DWORD> size = FileSize();
  if (!size) return false;
  std::wstring units(*size / sizeof(wchar_t), L'\0');
  const std::optional<DWORD> read = Read(units.data(), units.size() * sizeof(wchar_t));
  if (!read) return false;
  // Mends decoding units that were never read: only what the read gave counts.
  units.resize(*read / sizeof(wchar_t));
  Unscramble<wchar_t>(units, kTextSeed, m_step);
  text = units.substr(0, units.find(L'\0'));
  return true;
}

std::optional<DWORD> CEncodeTextFile::FileSize() const {
  LARGE_INTEGER size;
  if (!m_file || !GetFileSizeEx(m_file.get(), &size) || size.HighPart != 0) return std::nullopt;
  return size.LowPart;
}

std::optional<DWORD> CEncodeTextFile::Read(void* buffer, DWORD size) {
  DWORD read = 0;
  if (size != 0 && !ReadFile(m_file.get(), buffer, size, &read, nullptr)) return std::nullopt;
  return read;
}

bool CEncodeTextFile::Write(const void* data, size_t size) {
  DWORD written = 0;
  return m_file && (size == 0 || WriteFile(m_file.get(), data, size, &written, nullptr)) && written == size;
}

bool CEncodeXmlFile::WriteBytes(std::span<const BYTE> data, BYTE seed) {
  std::vector<BYTE> bytes(data.begin(), data.end());
  Scramble<BYTE>(bytes, seed, kByteIncrement);
  return Write(bytes.data(), bytes.size());
}

std::optional<size_t> CEncodeXmlFile::ReadBytes(std::span<BYTE> buffer, BYTE seed) {
  const std::optional<DWORD> size = FileSize();
  if (!size || *size > buffer.size()) return std::nullopt;
  const std::optional<DWORD> read = Read(buffer.data(), *size);
  // Mends decoding bytes that were never read: only what the read gave counts.
  if (read) DecodeBytes(buffer.first(*read), seed);
  return read;
}

void CEncodeXmlFile::DecodeBytes(std::span<BYTE> buffer, BYTE seed) {
  Unscramble(buffer, seed, kByteIncrement);
}

}  // namespace tidex::util
