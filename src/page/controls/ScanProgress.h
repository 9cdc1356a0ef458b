// Shows the icons of the categories in turn, each growing or shrinking for a moment, and reports each finished one.
// UI thread only.
#pragma once

#include <deque>
#include <string>

#include "core/threads/DelayCall.h"
#include "page/controls/CustomSite.h"
#include "page/controls/Picture.h"
#include "win/Lifetime.h"

namespace tidex {

class IScanProgressCallback {
 public:
  virtual void OnProgressStep(const std::wstring& name, const std::wstring& picturePath) = 0;

 protected:
  ~IScanProgressCallback() = default;
};

enum class ScanProgressMode { Shrink, Grow };

class CScanProgress final : public CCustomSite {
 public:
  // Weak, because the parent element may keep the control longer than its owner lives.
  void SetCallback(win::WeakPtr<IScanProgressCallback> callback) { m_callback = std::move(callback); }
  void SetMode(ScanProgressMode mode) { m_mode = mode; }

  // Drops the waiting icons and the one on show, without a report.
  void Clear();
  void AddIcon(std::wstring name, int number, std::wstring picturePath);
  // Finishes the icon on show and starts the next. False when none started, so that no report will come for it.
  bool ShowNext(bool gray);

 private:
  struct Icon {
    std::wstring name;
    int number = 0;  // of its component
    std::wstring picturePath;
  };

  void OnFadeTick();
  void FinishIcon();
  void Paint(HDC dc, const RECT& rect) override;

  std::deque<Icon> m_queue;
  Icon m_current;
  CPicture m_picture;
  int m_scaleTenths = 0;
  ScanProgressMode m_mode = ScanProgressMode::Grow;
  win::WeakPtr<IScanProgressCallback> m_callback;
  ScopedDelayCall m_fadeTick;
};

ComPtr<CScanProgress> CreateScanProgress(const RECT& rect, const CElement& parent);

}  // namespace tidex
