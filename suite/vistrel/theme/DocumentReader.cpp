#include "vistrel/theme/DocumentReader.h"

#include <algorithm>
#include <functional>

#include "vistrel/draw/Palette.h"
#include "vistrel/draw/Scale.h"
#include "vistrel/theme/XmlAttributes.h"
#include "win/Files.h"
#include "win/Geometry.h"

namespace vistrel {
namespace {

constexpr UINT kDefaultFrameInterval = 60;

std::optional<Tag> TagNamed(std::wstring_view name) {
  static constexpr std::pair<std::wstring_view, Tag> kTags[] = {
      {L"frame", Tag::Frame}, {L"text", Tag::Text},     {L"button", Tag::Button},   {L"check", Tag::Check},
      {L"radio", Tag::Radio}, {L"tab", Tag::Tab},       {L"picture", Tag::Picture}, {L"list", Tag::List},
      {L"tree", Tag::Tree},   {L"header", Tag::Header}, {L"edit", Tag::Edit},       {L"combo", Tag::Combo}};
  for (const auto& [word, tag] : kTags) {
    if (word == name) return tag;
  }
  return std::nullopt;
}

std::wstring WithLineBreaks(std::wstring text) {
  for (size_t at = 0; (at = text.find(L"\\n", at)) != text.npos;) text.replace(at, 2, L"\n");
  return text;
}

std::wstring JoinRelative(const std::wstring& folder, std::wstring relative) {
  std::ranges::replace(relative, L'/', L'\\');
  return win::JoinPath(folder, relative);
}

std::wstring ImagePath(const std::wstring& themeFile, const std::wstring& relative) {
  const size_t xmlFolder = win::ToLower(themeFile).rfind(L"\\xml\\");
  const std::wstring base = xmlFolder == themeFile.npos ? win::ParentPath(themeFile) : themeFile.substr(0, xmlFolder);
  const std::wstring path = JoinRelative(win::JoinPath(base, L"Image"), relative);
  if (!win::FileExists(path)) WarnAboutTheme(themeFile, L"no picture " + relative);
  return path;
}

template <class T, class Value>
void Override(T& target, const std::optional<Value>& value) {
  if (value) target = *value;
}

void ReadColors(CXmlAttributes& attributes, const std::wstring& name, StateColors& colors) {
  Override(colors.normal, attributes.Colour(name));
  Override(colors.hover, attributes.Colour(name + L"-hover"));
  Override(colors.pressed, attributes.Colour(name + L"-pressed"));
  Override(colors.disabled, attributes.Colour(name + L"-disabled"));
  Override(colors.selected, attributes.Colour(name + L"-selected"));
}

DWORD EdgesNamed(std::wstring_view letters) {
  const auto bit = [&](wchar_t letter, DWORD edge) { return letters.find(letter) != letters.npos ? edge : 0; };
  return bit(L'l', kAnchorLeft) | bit(L't', kAnchorTop) | bit(L'r', kAnchorRight) | bit(L'b', kAnchorBottom);
}

struct AxisNames {
  const wchar_t* start;
  const wchar_t* length;
  const wchar_t* end;
};

// Where an element lies along one axis of its parent.
struct Span {
  LONG start;
  LONG length;
  Anchor anchor;
};

Span ReadSpan(CXmlAttributes& attributes, const AxisNames& names, LONG parentLength, bool automatic) {
  const bool centred = attributes.Is(names.start, L"center");
  const bool hasStart = !centred && attributes.Text(names.start);
  const LONG start = hasStart ? attributes.Length(names.start).value_or(0) : 0;
  const auto length = automatic ? std::optional(0) : attributes.Length(names.length);
  const auto end = attributes.Length(names.end);
  if (!length) return {start, parentLength - start - end.value_or(0), Anchor::Stretch};
  if (centred) return {parentLength / 2 - *length / 2, *length, Anchor::Center};
  if (end && !hasStart) return {parentLength - *end - *length, *length, Anchor::Far};
  return {start, *length, Anchor::Near};
}

void ReadPlace(CXmlAttributes& attributes, Definition& definition) {
  definition.autoWidth = attributes.Is(L"w", L"auto");
  const Span x = ReadSpan(attributes, {L"x", L"w", L"right"}, definition.parentSize.cx, definition.autoWidth);
  const Span y = ReadSpan(attributes, {L"y", L"h", L"bottom"}, definition.parentSize.cy, false);
  definition.rect = win::MakeRect(x.start, y.start, x.length, y.length);
  definition.horizontal = x.anchor;
  definition.vertical = y.anchor;
  Override(definition.indent, attributes.Length(L"indent"));
  Override(definition.layer, attributes.Choice<Layer>(L"layer", {{L"back", Layer::Back}, {L"front", Layer::Front}}));

  if (definition.tag == Tag::List || definition.tag == Tag::Tree) definition.layout = Layout::Stack;
  Override(definition.layout, attributes.Choice<Layout>(L"layout", {{L"stack", Layout::Stack}, {L"row", Layout::Row}}));
  Override(definition.gap, attributes.Length(L"gap"));
}

void ReadBehaviour(CXmlAttributes& attributes, Definition& definition) {
  Override(definition.id, attributes.Number(L"id"));
  Override(definition.visible, attributes.Flag(L"visible"));
  Override(definition.enabled, attributes.Flag(L"enabled"));
  Override(definition.checked, attributes.Flag(L"checked"));
  Override(definition.dragsWindow, attributes.Flag(L"drag"));
  Override(definition.mouse,
           attributes.Choice<MouseUse>(L"mouse", {{L"true", MouseUse::Block}, {L"false", MouseUse::Ignore}}));
  Override(definition.command,
           attributes.Choice<Command>(
               L"command", {{L"close", Command::Close}, {L"minimize", Command::Minimize}, {L"post", Command::Post}}));
  Override(definition.frames, attributes.Number(L"frames"));
  definition.interval = attributes.Number(L"interval").value_or(kDefaultFrameInterval);
}

class CDocumentReader {
 public:
  std::optional<Document> Read(const std::wstring& path) {
    const pugi::xml_node page = Parse(path);
    if (!page) return std::nullopt;
    // All resources come first, so that an element may use those that a later include brings.
    ReadResources(page, path);
    for (const pugi::xml_node node : page.children()) {
      if (!m_document.root && TagNamed(node.name())) m_document.root = &ReadElement(node, path, std::nullopt);
    }
    return std::move(m_document);
  }

 private:
  using Visitor = std::function<void(pugi::xml_node node, const std::wstring& file)>;

  pugi::xml_node Parse(const std::wstring& path) {
    const auto [entry, added] = m_files.try_emplace(path);
    if (added) {
      const std::string bytes = win::ReadWholeFile(path).value_or("");
      if (const auto result = entry->second.load_buffer(bytes.data(), bytes.size()); !result) {
        WarnAboutTheme(path, win::FromUtf8(result.description()) + L" near " + std::to_wstring(result.offset));
        entry->second.reset();
      }
    }
    return entry->second.document_element();
  }

  static std::vector<std::wstring> IncludedFiles(pugi::xml_node include, const std::wstring& file) {
    const std::wstring pattern = JoinRelative(win::ParentPath(file), include.attribute(L"file").value());
    if (pattern.find(L'*') == pattern.npos) return {pattern};
    std::vector<std::wstring> paths;
    for (const auto& found : win::FindFiles(pattern)) {
      paths.push_back(win::JoinPath(win::ParentPath(pattern), found.cFileName));
    }
    std::ranges::sort(paths, win::LessNoCase());
    return paths;
  }

  // Visits the child tags, with those of an included file in place of its include.
  void ForEachChild(pugi::xml_node parent, const std::wstring& file, const Visitor& visit) {
    for (const pugi::xml_node node : parent.children()) {
      if (node.type() != pugi::node_element) continue;
      if (node.name() != std::wstring_view(L"include")) {
        visit(node, file);
        continue;
      }
      for (const std::wstring& included : IncludedFiles(node, file)) {
        if (!m_open.insert(included).second) continue;
        ForEachChild(Parse(included), included, visit);
        m_open.erase(included);
      }
    }
  }

  void ReadResources(pugi::xml_node parent, const std::wstring& parentFile) {
    ForEachChild(parent, parentFile, [this](pugi::xml_node node, const std::wstring& file) {
      TagNamed(node.name()) ? ReadResources(node, file) : ReadResource(node, file);
    });
  }

  void ReadResource(pugi::xml_node node, const std::wstring& file) {
    const std::wstring tag = node.name();
    CXmlAttributes attributes(node, file);
    const std::wstring name = attributes.Text(L"name").value_or(L"");
    if (tag == L"string") {
      m_document.strings[name] = WithLineBreaks(node.text().get());
    } else if (tag == L"image") {
      m_document.images[name] = &ReadImage(attributes);
    } else if (tag == L"style") {
      const Style& style = m_theme.AddStyle(ReadStyle(attributes, BaseStyle(attributes, L"base", Tag::Text)));
      m_document.styles[name] = &style;
    } else if (tag == L"color") {
      DefineColor(name, attributes.Colour(L"value").value_or(kBlack));
    } else if (tag == L"font") {
      CFont::ChooseFace(attributes.Text(L"faces").value_or(L""));
    } else {
      return WarnAboutTheme(file, L"unknown tag <" + tag + L">");
    }
    attributes.WarnAboutUnread();
  }

  const CImage& ReadImage(CXmlAttributes& attributes) {
    ImageSource source{.path = ImagePath(attributes.File(), attributes.Text(L"file").value_or(L""))};
    source.states = std::max(1, attributes.Number(L"states").value_or(1));
    Override(source.slice, attributes.Sides(L"slice"));
    Override(source.fit, attributes.Choice<Fit>(L"fit", {{L"center", Fit::Center}, {L"left", Fit::Left}}));
    return m_theme.AddImage(std::move(source));
  }

  const Style& BaseStyle(CXmlAttributes& attributes, const std::wstring& attribute, Tag tag) {
    if (const auto name = attributes.Text(attribute)) {
      if (const Style* style = m_theme.FindStyle(&m_document, *name)) return *style;
      attributes.WarnAboutValue(attribute);
    }
    return m_theme.DefaultStyle(&m_document, tag);
  }

  const CImage* NamedImage(CXmlAttributes& attributes, const std::wstring& name) {
    if (name.find(L'.') != name.npos) return &m_theme.ImageOfFile(ImagePath(attributes.File(), name));
    const CImage* image = m_theme.FindImage(&m_document, name);
    if (!image && name != L"none") attributes.WarnAboutValue(L"image");
    return image;
  }

  Style ReadStyle(CXmlAttributes& attributes, Style style) {
    Override(style.font.size, attributes.Number(L"size"));
    Override(style.font.bold, attributes.Flag(L"bold"));
    Override(style.font.underline, attributes.Flag(L"underline"));
    ReadColors(attributes, L"color", style.color);
    Override(style.alignment,
             attributes.Choice<DWORD>(L"align", {{L"left", 0}, {L"center", kFormatCenter}, {L"right", kFormatRight}}));
    Override(style.alignTop, attributes.Choice<bool>(L"valign", {{L"top", true}, {L"center", false}}));
    Override(style.wrap, attributes.Flag(L"wrap"));
    Override(style.handCursor, attributes.Choice<bool>(L"cursor", {{L"hand", true}, {L"arrow", false}}));
    if (const auto sides = attributes.Sides(L"padding")) {
      style.padding = {Scale(sides->left), Scale(sides->top), Scale(sides->right), Scale(sides->bottom)};
    }
    ReadColors(attributes, L"fill", style.fill);
    Override(style.fillRight, attributes.Colour(L"fill2"));
    ReadColors(attributes, L"border", style.border);
    Override(style.radius, attributes.Length(L"radius"));
    if (const auto edges = attributes.Text(L"edges")) style.edges = EdgesNamed(*edges);
    if (const auto image = attributes.Text(L"image")) style.image = NamedImage(attributes, *image);
    return style;
  }

  const Style& ReadElementStyle(CXmlAttributes& attributes, Tag tag) {
    const Style& base = BaseStyle(attributes, L"style", tag);
    const size_t readBefore = attributes.ReadCount();
    const Style own = ReadStyle(attributes, base);
    return attributes.ReadCount() == readBefore ? base : m_theme.AddStyle(own);
  }

  std::wstring ReadText(CXmlAttributes& attributes, const std::wstring& attribute) {
    const std::wstring text = attributes.Text(attribute).value_or(L"");
    if (!text.starts_with(L'@')) return WithLineBreaks(text);
    if (const std::wstring* found = m_theme.FindString(&m_document, text.substr(1))) return *found;
    attributes.WarnAboutValue(attribute);
    return {};
  }

  const Definition& ReadElement(pugi::xml_node node, const std::wstring& file, std::optional<SIZE> parentSize) {
    CXmlAttributes attributes(node, file);
    Definition definition{.tag = *TagNamed(node.name()), .parentSize = parentSize.value_or(SIZE{})};
    definition.pageRoot = !parentSize;
    definition.style = &ReadElementStyle(attributes, definition.tag);
    definition.text = ReadText(attributes, L"text");
    definition.tip = ReadText(attributes, L"tip");
    ReadPlace(attributes, definition);
    ReadBehaviour(attributes, definition);
    attributes.WarnAboutUnread();

    const SIZE size{win::Width(definition.rect), win::Height(definition.rect)};
    ForEachChild(node, file, [&](pugi::xml_node child, const std::wstring& childFile) {
      if (TagNamed(child.name())) definition.children.push_back(&ReadElement(child, childFile, size));
    });
    return m_theme.AddDefinition(std::move(definition));
  }

  CTheme& m_theme = CTheme::Instance();
  Document m_document;
  std::map<std::wstring, pugi::xml_document, win::LessNoCase> m_files;
  std::set<std::wstring, win::LessNoCase> m_open;  // keeps a file from including itself
};

}  // namespace

std::optional<Document> ReadDocument(const std::wstring& path) {
  return CDocumentReader().Read(path);
}

}  // namespace vistrel
