// A picture, still or playing a strip of frames. UI thread.
#pragma once

#include <vector>

#include "vistrel/elements/Element.h"
#include "vistrel/window/Timer.h"

namespace vistrel {

class CPicture : public CElementWith<Isite_picture> {
 public:
  CPicture(Isite& site, const Definition& definition);

  ElementKind Kind() const override { return ElementKind::Picture; }
  std::wstring Text() override { return Image() ? Image()->Source().path : std::wstring(); }
  void ChangeText(std::wstring path) override { Site().SetImageFile(path.c_str()); }

  STDMETHODIMP SetImage(ImageValue image) override { return Site().SetImage(image); }
  STDMETHODIMP SetFrames(const UINT* milliseconds, UINT count) override;
  STDMETHODIMP Play(BOOL play) override;
  STDMETHODIMP Rewind() override;
  STDMETHODIMP IsPlaying(BOOL* playing) override;

 protected:
  bool StopsMouse() const override { return false; }
  void PaintContent(CCanvas& canvas, const RECT& bounds) override;

 private:
  void ShowNextFrame();

  std::vector<UINT> m_frameTimes;
  const CImage* m_strip;  // the image that the frame times were given for; null while that is still to come
  size_t m_frame = 0;
  bool m_playing;
  // Started by painting, so a picture that nobody sees costs nothing.
  CTimer m_nextFrame;
};

}  // namespace vistrel
