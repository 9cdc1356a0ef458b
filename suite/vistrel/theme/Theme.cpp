#include "vistrel/theme/Theme.h"

#include <algorithm>
#include <ranges>

#include "vistrel/theme/DocumentReader.h"
#include "win/Files.h"
#include "win/Module.h"

namespace vistrel {
namespace {

constexpr wchar_t kCommonFolder[] = L"Config\\newui\\themes\\default\\Common";
constexpr wchar_t kCommonResources[] = L"XML\\CommonResource.xml";

std::wstring FullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(std::min<size_t>(full.size(), GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr)));
  return full;
}

std::wstring_view DefaultStyleName(Tag tag) {
  switch (tag) {
    case Tag::Check:
      return L"checkbox";
    case Tag::Radio:
      return L"radio";
    case Tag::Tab:
      return L"tab";
    case Tag::Edit:
      return L"edit";
    case Tag::Combo:
      return L"combo";
    case Tag::ScrollBar:
      return L"scrollbar";
    default:
      return L"text_body";
  }
}

}  // namespace

CTheme& CTheme::Instance() {
  static CTheme& theme = *new CTheme;
  return theme;
}

CTheme::CTheme()
    : m_commonFolder(win::JoinPath(win::ParentPath(win::GetModulePath(win::CurrentModule())), kCommonFolder)) {}

const Document* CTheme::Load(const std::wstring& path) {
  if (!std::exchange(m_commonRequested, true)) m_common = Load(win::JoinPath(m_commonFolder, kCommonResources));

  const std::wstring fullPath = FullPath(path);
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExW(fullPath.c_str(), GetFileExInfoStandard, &attributes)) return nullptr;
  LoadedFile& file = m_files[fullPath];
  if (!file.document || CompareFileTime(&file.written, &attributes.ftLastWriteTime) != 0) {
    std::optional<Document> document = ReadDocument(fullPath);
    if (!document) return nullptr;
    file = {attributes.ftLastWriteTime, &m_documents.emplace_back(std::move(*document))};
  }
  std::erase(m_recent, file.document);
  m_recent.push_back(file.document);
  return file.document;
}

void CTheme::Share(const Document& document) {
  if (&document != m_common && std::ranges::count(m_shared, &document) == 0) m_shared.push_back(&document);
}

template <class T>
const T* CTheme::Find(const Document* first, Named<T> Document::*table, std::wstring_view name) {
  const auto in = [&](const Document* document) -> const T* {
    if (!document) return nullptr;
    const auto found = (document->*table).find(name);
    return found == (document->*table).end() ? nullptr : &found->second;
  };
  if (const T* own = in(first)) return own;
  for (const Document* document : m_shared) {
    if (const T* shared = in(document)) return shared;
  }
  return in(m_commonRequested ? m_common : Load(win::JoinPath(m_commonFolder, kCommonResources)));
}

const std::wstring* CTheme::FindString(const Document* first, std::wstring_view name) {
  return Find(first, &Document::strings, name);
}

const CImage* CTheme::FindImage(const Document* first, std::wstring_view name) {
  const auto found = Find(first, &Document::images, name);
  return found ? *found : nullptr;
}

const Style* CTheme::FindStyle(const Document* first, std::wstring_view name) {
  const auto found = Find(first, &Document::styles, name);
  return found ? *found : nullptr;
}

const Style* CTheme::FindStyleOfAnyPage(std::wstring_view name) {
  for (const Document* document : m_recent | std::views::reverse) {
    if (document != m_common && document->styles.contains(name)) return FindStyle(document, name);
  }
  return FindStyle(nullptr, name);
}

const Style& CTheme::DefaultStyle(const Document* first, Tag tag) {
  static const Style kUnthemed;
  const Style* style = FindStyle(first, DefaultStyleName(tag));
  return style ? *style : kUnthemed;
}

const CImage& CTheme::AddImage(ImageSource source) {
  return m_images.emplace_back(m_images.size() + 1, std::move(source));
}

const CImage& CTheme::ImageOfFile(const std::wstring& path) {
  const CImage*& image = m_fileImages[path];
  if (!image) image = &AddImage({.path = path});
  return *image;
}

const Style& CTheme::AddStyle(Style style) {
  style.value = m_styles.size() + 1;
  return m_styles.emplace_back(style);
}

const Definition& CTheme::AddDefinition(Definition definition) {
  definition.value = m_definitions.size() + 1;
  return m_definitions.emplace_back(std::move(definition));
}

const Definition& CTheme::PlainDefinition(Tag tag, std::wstring_view styleName) {
  const Style* style = FindStyleOfAnyPage(styleName);
  if (!style) style = &DefaultStyle(nullptr, tag);
  const Definition*& definition = m_plainDefinitions[{tag, style}];
  if (!definition) {
    definition =
        &AddDefinition({.tag = tag, .style = style, .layout = tag == Tag::List ? Layout::Stack : Layout::Free});
  }
  return *definition;
}

void CTheme::AddPackage(const std::wstring& path) {
  const std::scoped_lock lock(m_packageLock);
  m_packages.insert(FullPath(path));
}

bool CTheme::RemovePackage(const std::wstring& path) {
  const std::scoped_lock lock(m_packageLock);
  return m_packages.erase(FullPath(path)) != 0;
}

bool CTheme::IsInStorage(const std::wstring& path) {
  const std::wstring fullPath = FullPath(path);
  const auto liesIn = [&](const std::wstring& folder) { return win::StartsWithNoCase(fullPath, folder + L'\\'); };
  const std::scoped_lock lock(m_packageLock);
  return liesIn(FullPath(m_commonFolder)) || std::ranges::any_of(m_packages, liesIn, win::ParentPath);
}

}  // namespace vistrel
