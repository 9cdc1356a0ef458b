// A progress bar with a moving highlight, the ray, and a pseudo progress that creeps through the current step on its
// own. Positions are pixels. UI thread only.
#pragma once

#include <array>
#include <tuple>

#include "core/threads/DelayCall.h"
#include "page/controls/CustomSite.h"
#include "page/controls/Picture.h"

namespace tidex {

enum class ProgressColor { Normal, Orange, Red };
enum class ProgressBackground { Line, Picture };

// The percentage one tick later: one more, but within the share of the current step. Steps count from 1.
int NextPseudoPercent(int percent, int currentStep, int stepCount);

class CProgressControl final : public CCustomSite {
 public:
  CProgressControl();

  // Answers the position, kept within the range.
  int SetPos(int position);
  int GetPos() const { return m_position; }
  void RunPseudoProgress(bool on);
  // Hiding also stops the ray and the pseudo progress.
  void ShowProgress(bool show);

  void SetStepCount(int count) { m_stepCount = count; }
  int GetStepCount() const { return m_stepCount; }
  void SetCurrentStep(int step) { m_currentStep = step; }
  void SetColor(ProgressColor color) { m_color = color; }
  void SetBackground(ProgressBackground background) { m_backgroundMode = background; }

 private:
  using ColoredPictures = std::array<CPicture, 3>;  // by ProgressColor

  void OnAttached() override;
  void OnRayTick();
  void OnPseudoTick();

  void Paint(HDC dc, const RECT& rect) override;
  void PaintBackground(Gdiplus::Graphics& graphics, const RECT& rect) const;
  void PaintRay(HDC dc, const RECT& rect) const;
  void PaintFill(HDC dc, const RECT& rect) const;
  const CPicture& InColor(const ColoredPictures& pictures) const;

  CPicture m_background;
  ColoredPictures m_fills;
  ColoredPictures m_rays;
  const int m_maximum;
  int m_position = 0;
  int m_rayOffset = 0;
  int m_pseudoPercent = 0;
  int m_stepCount = 1;
  int m_currentStep = 1;
  ProgressColor m_color = ProgressColor::Normal;
  ProgressBackground m_backgroundMode = ProgressBackground::Picture;
  // Mends timers that outlived the control: both cancel with it.
  ScopedDelayCall m_rayTick;
  ScopedDelayCall m_pseudoTick;
  // The background layer as last drawn, with what it was drawn for: the size, the mode and the colour state.
  CKeptPicture m_keptBackground;
  std::tuple<LONG, LONG, ProgressBackground, ProgressColor> m_keptBackgroundFor{};
};

ComPtr<CProgressControl> CreateProgressControl(const RECT& rect, const CElement& parent);

}  // namespace tidex
