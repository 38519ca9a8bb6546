#include "app/scaled_unpacking.h"

#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include "platform/picture_resample.h"
#include "platform/platform.h"
#include "platform/render_scale.h"
#include "platform/translation.h"
#include "resources/scaled_pak.h"
#include "table/load_assets.h"

namespace zandivar {

void UnpackResources(Game& g, ResourceUnpacker& unpacker) {
  PendingMembers m = unpacker.Unpack(LoadedDeckFolder(g));
  g.ResourcePath = m.Tree->Root();
  g.Sys->KeepDecodedPicture(m.TablePath, std::move(m.TablePicture));
}

void RemoveUnpackedResources(Game& g, ResourceUnpacker& unpacker) {
  unpacker.Remove(g.ResourcePath);
}

PixelScale ChooseRenderScale(Game& g) {
  return RenderScaleFitting(g, g.Sys->OutputSize(g.FullScreen));
}

PixelScale RenderScaleFitting(Game& g, std::pair<int32_t, int32_t> output) {
  if (!g.SharpTable) return {};
  return RenderScaleFor(output.first, output.second, g.Sys->ScreenWidth(), g.Sys->ScreenHeight());
}

void ScaledUnpacking::BeginAt(int k) {
  const std::string folder = unpacker_.ChooseFolder();
  for (; k > 1; --k) {
    try {
      members_ = unpacker_.Begin(folder, LoadedDeckFolder(g_), {ScaledPakName(k)});
      g_.ResourcePath = members_.Tree->Root();
      g_.PictureScale = k;
      return;
    } catch (const UnpackError& e) {
      PassOver(e, k);
    }
  }
  g_.PictureScale = 1;
  members_ = unpacker_.Begin(folder, LoadedDeckFolder(g_), {kPakFileName});
  g_.ResourcePath = members_.Tree->Root();
}

void ScaledUnpacking::Start(std::function<void()> afterwards) {
  failure_ = nullptr;
  worker_.Start([this, afterwards = std::move(afterwards)] {
    try {
      ResourceUnpacker::Write(members_);
      if (afterwards) afterwards();
    } catch (...) {
      failure_ = std::current_exception();
    }
  });
}

void ScaledUnpacking::StartChecked(std::function<void()> afterwards) {
  // Named here, before the tree is written: the loading's names set up the card tables.
  Start([this, needed = LoadedFileNames(g_), afterwards = std::move(afterwards)] {
    CheckEveryFileIsThere(needed);
    if (afterwards) afterwards();
  });
}

void ScaledUnpacking::CheckEveryFileIsThere(const std::vector<std::string>& needed) const {
  const std::vector<std::string> paths = AssetPaths(g_, needed);
  for (size_t i = 0; i < paths.size(); ++i) {
    std::error_code error;
    if (std::filesystem::is_regular_file(paths[i], error)) continue;
    // TRANSLATORS: %s is a file of the game's resource file, as
    // "res/sounds/INTRO.WAV"; "it" is the resource file.
    const std::string why = Format(Tr("%s is not in it"), needed[i]);
    throw UnpackError(DamagedArchiveText(members_.Paks.front().FileLoaded(), why));
  }
}

void ScaledUnpacking::StartDecodingPictures() {
  // Decoded at the archive's scale, handed over at the table's; the table
  // picture, decoded by the unpacking, is resampled here meanwhile.
  const PixelScale from = PixelScale::Whole(g_.PictureScale), to = g_.RenderScale;
  StartChecked([this, names = PictureNames(g_), from, to] {
    g_.Sys->DecodeAhead(PicturePaths(g_, names), from, to);
    if (std::unique_ptr<Surface>& table = members_.TablePicture; table && from != to) {
      table->SetScale(from);
      table = std::make_unique<Surface>(Resampled(*table, to));
    }
  });
}

void ScaledUnpacking::Finish() {
  worker_.Wait();
  if (!failure_) {
    // The loading takes the table picture decoded on the way.
    g_.Sys->KeepDecodedPicture(members_.TablePath, std::move(members_.TablePicture));
    return;
  }
  const std::exception_ptr failure = std::exchange(failure_, nullptr);
  try {
    std::rethrow_exception(failure);
  } catch (const UnpackError& e) {
    // Never leave a half-written tree behind.
    RemoveUnpackedResources(g_, unpacker_);
    if (g_.PictureScale <= 1) throw;
    PassOver(e, g_.PictureScale);
    BeginAt(g_.PictureScale - 1);
    StartChecked();
    Finish();
  }
}

void ScaledUnpacking::Abandon() {
  worker_.Wait();
  failure_ = nullptr;
}

void ScaledUnpacking::PassOver(const UnpackError& e, int k) {
  // The failed attempt removed what it wrote.
  log_ << "Zandivar: " << e.what() << " " << Format(Tr("Using %s instead."), ScaledPakName(k - 1))
       << "\n";
}

}  // namespace zandivar
