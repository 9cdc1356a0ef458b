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
  FinishIcon();
  // The owner may have cleared the queue when it heard of the last icon.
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
    FinishIcon();
  }
}

void CScanProgress::FinishIcon() {
  m_fadeTick.Cancel();
  const Icon finished = std::exchange(m_current, {});
  m_picture = {};
  Redraw();
  if (m_callback && !finished.name.empty()) m_callback->OnProgressStep(finished.name, finished.picturePath);
}

void CScanProgress::Paint(HDC dc, const RECT& rect) {
  const int size = kIconPixels * m_scaleTenths / kFullTenths;
  // A copy for each size that the icon passes through is kept with the picture, so each tick only copies one.
  m_picture.DrawKept(dc, win::CenteredIn(rect, {size, size}));
}

ComPtr<CScanProgress> CreateScanProgress(const RECT& rect, const CElement& parent) {
  return CreateCustomControl<CScanProgress>(rect, parent, SitePlace::Last);
}

}  // namespace tidex
