/*
 * Picks the render scale for an output and unpacks that scale's archive, stepping down to lower
 * scales when one fails. Begin runs on the caller's thread, Start hands the member writing to the
 * worker, and Finish joins it and deals with its failure. failure_ needs no lock: it is reset
 * before the worker starts and read or cleared after Wait.
 */
#include "app/scaled_resources.h"

#include <ostream>
#include <utility>

#include "platform/platform.h"
#include "platform/render_scale.h"
#include "table/load_assets.h"

namespace zandivar {

std::string ScaledPakName(int k) {
  if (k <= 1) return kPakFileName;
  const std::string plain = kPakFileName;
  return plain.substr(0, plain.rfind('.')) + "-" + std::to_string(k) + "x.pak";
}

int ChooseRenderScale(Game& g) {
  return RenderScaleCovering(g, g.Sys->OutputSize(g.FullScreen));
}

int RenderScaleCovering(Game& g, std::pair<int32_t, int32_t> output) {
  if (!g.SharpTable) return 1;
  return RenderScaleFor(output.first, output.second, g.Sys->ScreenWidth(), g.Sys->ScreenHeight(),
                        g.Sys->MaxRenderScale());
}

void ScaledUnpacking::Begin() {
  for (int k = g_.RenderScale; k > 1; --k) {
    try {
      members_ = BeginUnpack(g_, ChooseResourceFolder(g_), {ScaledPakName(k)});
      g_.RenderScale = k;
      return;
    } catch (const UnpackError& e) {
      PassOver(e, k);
    }
  }
  g_.RenderScale = 1;
  members_ = BeginUnpack(g_, ChooseResourceFolder(g_), {kPakFileName});
}

void ScaledUnpacking::Start(std::function<void()> afterwards) {
  failure_ = nullptr;
  worker_.Start([this, afterwards = std::move(afterwards)] {
    try {
      WriteMembers(members_);
    } catch (...) {
      // An exception must not leave the worker's thread, so it is kept for Finish to rethrow on
      // the caller's.
      failure_ = std::current_exception();
      return;
    }
    if (afterwards) afterwards();
  });
}

void ScaledUnpacking::StartDecodingPictures() {
  Start([this, names = PictureNames(g_)] { g_.Sys->DecodeAhead(AssetPaths(g_, names)); });
}

void ScaledUnpacking::Finish() {
  worker_.Wait();
  if (!failure_) return EndUnpack(g_, members_);
  const std::exception_ptr failure = std::exchange(failure_, nullptr);
  try {
    std::rethrow_exception(failure);
  } catch (const UnpackError& e) {
    AbandonUnpack(g_);
    if (g_.RenderScale <= 1) throw;
    PassOver(e, g_.RenderScale);
    // Each round starts at least one scale lower, so the recursion ends: from 3 it can reach 2 and
    // then 1, where a failure is thrown on.
    --g_.RenderScale;
    Begin();
    // No follow-up is passed, so the pictures of the new scale are not decoded ahead from here;
    // RunGame asks for that itself.
    Start();
    Finish();
  }
}

void ScaledUnpacking::Abandon() {
  worker_.Wait();
  failure_ = nullptr;
}

void ScaledUnpacking::PassOver(const UnpackError& e, int k) {
  // The failed attempt removed what it wrote.
  g_.UnpackAborted = false;
  log_ << "Zandivar: " << e.what() << " Using " << ScaledPakName(k - 1) << " instead.\n";
}

}  // namespace zandivar
