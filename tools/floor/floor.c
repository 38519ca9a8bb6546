/* The floor of scripts/measure: the least an SDL program costs on the game's
 * display path, so every figure of the game has its limit beside it. It opens
 * an 800 x 600 window hidden, on the software path the game takes without a
 * GPU (SDL_RENDER_DRIVER chooses another renderer, as for the game), waits for
 * a line on standard input (its "Start"), then shows the window (full screen
 * on the desktop with --fullscreen), presents one frame of green through a
 * streaming texture letterboxed to 800 x 600 as the game does, and sleeps in
 * SDL_WaitEvent, drawing the frame again only when the window loses it, until
 * it is closed or ended. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>

enum { kWidth = 800, kHeight = 600 };

static void Present(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
  const int fullScreen = argc > 1 && strcmp(argv[1], "--fullscreen") == 0;
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("Zandivar floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                       kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                  : NULL;
  if (!texture) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);

  char line[16];
  if (!fgets(line, sizeof line, stdin)) return 0;
  if (fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window);
  void* pixels = NULL;
  int pitch = 0;
  if (SDL_LockTexture(texture, NULL, &pixels, &pitch) == 0) {
    for (int y = 0; y < kHeight; ++y) {
      Uint32* row = (Uint32*)((Uint8*)pixels + y * pitch);
      for (int x = 0; x < kWidth; ++x) row[x] = 0x1f7a3a;
    }
    SDL_UnlockTexture(texture);
  }
  Present(renderer, texture);

  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      Present(renderer, texture);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
