#pragma once

#include <array>
#include <memory>

#include "platform/bitmap_font.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace zandivar {

// Pictures, fonts and sounds loaded at start and released at quit.
struct AssetStore {
  // Pixels per table unit of the back buffer, and the whole number of them
  // the unpacked pictures have: the archive's, which the loading resamples to
  // the render scale.
  PixelScale RenderScale;
  int PictureScale = 1;

  SoundBuffer SndCardFlip1 = 0, SndCardFlip2 = 0, SndCardFlip3 = 0;
  SoundBuffer SndSign1 = 0, SndSign2 = 0, SndSign3 = 0;
  SoundBuffer SndShuffle = 0, SndIntro = 0, SndWinGame = 0, SndLoseGame = 0;

  std::unique_ptr<Surface> Background;
  std::unique_ptr<Surface> CardBack;
  std::array<std::unique_ptr<Surface>, 53> CardFaces;
  std::array<std::unique_ptr<Surface>, 7> SignImages;
  std::array<std::unique_ptr<Surface>, 7> MenuImages;
  std::unique_ptr<Surface> HighlightFrame;
  std::unique_ptr<Surface> ScorePage;
  std::unique_ptr<Surface> LineHorz1, LineHorz2;
  std::unique_ptr<Surface> MouseImage;
  // Pictures the play aids draw, made on first use: the pause sign's panel, the
  // hint's and the keyboard's frames, the panel of keys.
  std::unique_ptr<Surface> PausePanel, HintFrameImage, KeyFrameImage, KeysPanel;

  std::unique_ptr<BitmapFont> FontHand, FontDigit, FontDeluxe;
  std::array<std::unique_ptr<BitmapFont>, 12> RowFonts;
};

}  // namespace zandivar
