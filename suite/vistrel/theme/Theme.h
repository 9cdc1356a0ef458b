// Everything that was read from theme files, for the whole process. Nothing of it is ever freed, so elements point
// at styles, pictures and definitions freely. UI thread, but for the storage.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "vistrel/theme/Definition.h"
#include "win/Strings.h"
#include "win/Sync.h"

namespace vistrel {

template <class T>
using Named = std::map<std::wstring, T, std::less<>>;

// One page or resource file, with the files that it includes.
struct Document {
  Named<std::wstring> strings;
  Named<const CImage*> images;
  Named<const Style*> styles;
  const Definition* root = nullptr;
};

class CTheme {
 public:
  static CTheme& Instance();

  // Null for a file that is missing or not well formed.
  const Document* Load(const std::wstring& path);
  // Makes the document's names known to all others.
  void Share(const Document& document);

  // These look in `first`, which may be null, then in the shared documents, then in the common resources.
  const std::wstring* FindString(const Document* first, std::wstring_view name);
  const CImage* FindImage(const Document* first, std::wstring_view name);
  const Style* FindStyle(const Document* first, std::wstring_view name);
  // Prefers the page that was loaded last.
  const Style* FindStyleOfAnyPage(std::wstring_view name);
  // What an element without a style of its own starts from.
  const Style& DefaultStyle(const Document* first, Tag tag);

  const CImage& AddImage(ImageSource source);
  const CImage& ImageOfFile(const std::wstring& path);
  const Style& AddStyle(Style style);
  const Definition& AddDefinition(Definition definition);
  // For an element that no page file describes.
  const Definition& PlainDefinition(Tag tag, std::wstring_view styleName = {});

  // Null for a value that was never given out.
  const CImage* ImageOf(ImageValue value) const { return ByValue(m_images, value); }
  const Style* StyleOf(DWORD value) const { return ByValue(m_styles, value); }
  const Definition* DefinitionOf(DWORD value) const { return ByValue(m_definitions, value); }

  void AddPackage(const std::wstring& path);
  bool RemovePackage(const std::wstring& path);
  // Whether the path lies in the common folder or in that of an added package.
  bool IsInStorage(const std::wstring& path);

 private:
  struct LoadedFile {
    FILETIME written{};
    const Document* document = nullptr;
  };

  CTheme();

  template <class T>
  static const T* ByValue(const std::deque<T>& all, DWORD value) {
    return value >= 1 && value <= all.size() ? &all[value - 1] : nullptr;
  }
  template <class T>
  const T* Find(const Document* first, Named<T> Document::*table, std::wstring_view name);

  const std::wstring m_commonFolder;
  bool m_commonRequested = false;
  const Document* m_common = nullptr;
  std::vector<const Document*> m_shared;
  std::vector<const Document*> m_recent;
  std::map<std::wstring, LoadedFile, win::LessNoCase> m_files;
  std::map<std::wstring, const CImage*, win::LessNoCase> m_fileImages;
  std::map<std::pair<Tag, const Style*>, const Definition*> m_plainDefinitions;

  std::deque<Document> m_documents;
  std::deque<CImage> m_images;
  std::deque<Style> m_styles;
  std::deque<Definition> m_definitions;

  win::CCriticalSection m_packageLock;
  std::set<std::wstring, win::LessNoCase> m_packages;
};

}  // namespace vistrel
