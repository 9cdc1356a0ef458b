// An element as its page file describes it. Definitions never change and are never freed. Lengths are scaled.
#pragma once

#include <string>
#include <vector>

#include "vistrel/theme/Style.h"

namespace vistrel {

enum class Tag {
  Frame,
  Text,
  Button,
  Check,
  Radio,
  Tab,
  Picture,
  List,
  Tree,
  Header,
  Edit,
  Combo,
  WindowHost,
  ScrollBar
};
// What an element does along one axis when its parent changes size.
enum class Anchor : BYTE { Near, Far, Stretch, Center };
enum class Layout { Free, Stack, Row };
enum class Layer { Back, Normal, Front };
enum class MouseUse { ByContent, Block, Ignore };
// What a click does besides telling the sinks.
enum class Command { None, Close, Minimize, Post };

struct Definition {
  DWORD value = 0;
  Tag tag = Tag::Frame;
  WORD id = 0;
  const Style* style = nullptr;
  std::wstring text;
  std::wstring tip;

  RECT rect{};        // within the parent
  SIZE parentSize{};  // for which `rect` holds
  Anchor horizontal = Anchor::Near;
  Anchor vertical = Anchor::Near;
  bool autoWidth = false;
  int indent = 0;
  Layer layer = Layer::Normal;

  Layout layout = Layout::Free;
  int gap = 0;

  bool visible = true;
  bool enabled = true;
  bool checked = false;
  bool pageRoot = false;
  bool dragsWindow = false;
  MouseUse mouse = MouseUse::ByContent;
  Command command = Command::None;

  int frames = 0;
  UINT interval = 0;

  std::vector<const Definition*> children;
};

}  // namespace vistrel
