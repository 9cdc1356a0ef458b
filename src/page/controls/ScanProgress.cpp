#include "page/controls/ScanProgress.h"

#include "win/Geometry.h"

namespace tidex {
namespace {

constexpr UINT kFadeTickMs = 30;
constexpr int kIconPixels = 24;
constexpr int kSmallestTenths = 2;
constexpr int kFullTenths = 10;
constexpr int kTenthsPerTick = 2;

std::wstring GrayVariantOf(std::wstring path) {
  if (const size_t extension = path.rfind(L".png"); extension != path.npos) path.insert(extension, L"_g");
  return path;
}

}  // namespace

void CScanProgress::Clear() {
  m_fadeTick.Cancel();
  m_queue.clear();
  // Mends a stale name reaching the next scan: the current name is emptied too.
  m_current = {};
  m_picture = {};
}

void CScanProgress::AddIcon(std::wstring name, int number, std::wstring picturePath) {
  m_queue.push_back({std::move(name), number, std::move(picturePath)});
}

bool CScanProgress::ShowNext(bool gray) {
  if (m_queue.empty()) return false;
  const ComPtr<CScanProgress> keepAlive(this);
  m_fadeTick.Cancel();
  FinishIcon();
  // Mends taking an icon from a queue that the owner emptied when it heard of the last one: it is looked at again.
  if (m_queue.empty()) return false;
  m_current = std::move(m_queue.front());
  m_queue.pop_front();
  m_scaleTenths = m_mode == ScanProgressMode::Grow ? kSmallestTenths : kFullTenths;
  m_picture = CPicture::Load(gray ? GrayVariantOf(m_current.picturePath) : m_current.picturePath);
  return m_fadeTick.StartRepeating(kFadeTickMs, [this] { OnFadeTick(); }) && !m_current.name.empty();
}

void CScanProgress::OnFadeTick() {
  m_scaleTenths += m_mode == ScanProgressMode::Grow ? kTenthsPerTick : -kTenthsPerTick;
  if (m_scaleTenths > kSmallestTenths && m_scaleTenths < kFullTenths) {
    Redraw();
  } else {
    m_fadeTick.Cancel();
    FinishIcon();
  }
}

void CScanProgress::FinishIcon() {
  if (m_current.name.empty()) return;
  const ComPtr<CScanProgress> keepAlive(this);
  if (m_mode == ScanProgressMode::Grow) m_scaleTenths = kFullTenths;
  // The owner may clear or refill the control while it hears of the icon.
  const Icon finished = m_current;
  if (m_callback) m_callback->OnProgressStep(finished.name, finished.picturePath);
  m_current.name.clear();
  m_picture = {};
  Redraw();
}

void CScanProgress::Paint(HDC dc, const RECT& rect) {
  if (!m_picture || !m_fadeTick.IsPending()) return;
  const int size = kIconPixels * m_scaleTenths / kFullTenths;
  // Mends a cut icon: the whole picture is drawn where the steps take its 24 by 24 source, since the theme's category
  // pictures are larger. A copy for each size that the icon passes through is kept, so each tick only copies one.
  m_picture.DrawKept(dc, win::CenteredIn(rect, {size, size}));
}

ComPtr<CScanProgress> CreateScanProgress(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CScanProgress>(rect, parent, SitePlace::Last);
}

}  // namespace tidex
