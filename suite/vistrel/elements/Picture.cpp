/*
 * Paints an image, either in the frame for its current look or as a strip played frame by frame.
 * Painting starts the timer with the current frame's time; the timer advances the frame and
 * invalidates, and the next painting starts it again. A picture that is no longer painted
 * therefore stops by itself.
 */
#include "vistrel/elements/Picture.h"

namespace vistrel {

CPicture::CPicture(Isite& site, const Definition& definition)
    : CElementWith(site, definition),
      m_frameTimes(std::max(0, definition.frames), definition.interval),
      m_strip(Image()),
      m_playing(definition.frames > 1) {}

STDMETHODIMP CPicture::SetFrames(const UINT* milliseconds, UINT count) {
  if (!milliseconds && count > 0) return E_POINTER;
  m_frameTimes.assign(milliseconds, milliseconds + count);
  // The times belong to the present image, so another one set later is not cut into frames. With
  // no image yet, painting adopts the first it meets.
  m_strip = Image();
  // Also brings m_frame back below the new count, as PaintContent indexes the times with it.
  return Rewind();
}

STDMETHODIMP CPicture::Play(BOOL play) {
  m_playing = play;
  if (!play) m_nextFrame.Stop();
  Invalidate();
  return S_OK;
}

STDMETHODIMP CPicture::Rewind() {
  m_frame = 0;
  Invalidate();
  return S_OK;
}

STDMETHODIMP CPicture::IsPlaying(BOOL* playing) {
  if (!playing) return E_POINTER;
  *playing = m_playing;
  return S_OK;
}

void CPicture::ShowNextFrame() {
  m_nextFrame.Stop();
  m_frame = m_frameTimes.empty() ? 0 : (m_frame + 1) % m_frameTimes.size();
  Invalidate();
}

void CPicture::PaintContent(CCanvas& canvas, const RECT& bounds) {
  if (!Image()) return;
  if (!m_strip) m_strip = Image();
  const bool isStrip = !m_frameTimes.empty() && Image() == m_strip;
  const Frame frame = isStrip ? Frame{static_cast<int>(m_frame), static_cast<int>(m_frameTimes.size())}
                              : FrameFor(*Image(), CurrentLook());
  PaintImage(canvas, Padded(bounds), frame, Image()->Source().fit);
  // Repaints during a frame must not restart its time.
  if (isStrip && m_playing && !m_nextFrame.IsRunning()) {
    m_nextFrame.Start(m_frameTimes[m_frame], [this] { ShowNextFrame(); });
  }
}

}  // namespace vistrel
