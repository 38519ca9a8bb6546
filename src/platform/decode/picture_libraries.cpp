/*
 * Loads the JPEG and PNG libraries at run time and shares each among its holds. The first hold
 * opens the library and looks up its functions; later ones only add to the count, and the
 * destructor that brings it to zero closes the library. Count, handle and function table sit in
 * one object per library, changed under its mutex. Calls through the table take no lock: a live
 * hold keeps it filled.
 */
#include "platform/decode/picture_libraries.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/error_text.h"
#include "platform/translation.h"

namespace zandivar {
namespace {

template <class F>
bool Find(void* library, const char* name, F& slot) {
  void* found = dlsym(library, name);
  slot = reinterpret_cast<F>(found);
  return found != nullptr;
}

// Stops at the first missing name, so dlerror then tells of that one.
bool FindAll(void* library, JpegFunctions& f) {
  return Find(library, "jpeg_std_error", f.StdError) &&
         Find(library, "jpeg_CreateDecompress", f.CreateDecompress) &&
         Find(library, "jpeg_mem_src", f.MemSrc) &&
         Find(library, "jpeg_read_header", f.ReadHeader) &&
         Find(library, "jpeg_start_decompress", f.StartDecompress) &&
         Find(library, "jpeg_read_scanlines", f.ReadScanlines) &&
         Find(library, "jpeg_finish_decompress", f.FinishDecompress) &&
         Find(library, "jpeg_destroy_decompress", f.DestroyDecompress);
}

bool FindAll(void* library, PngFunctions& f) {
  return Find(library, "png_image_begin_read_from_memory", f.BeginReadFromMemory) &&
         Find(library, "png_image_begin_read_from_file", f.BeginReadFromFile) &&
         Find(library, "png_image_finish_read", f.FinishRead) &&
         Find(library, "png_image_free", f.Free) &&
         Find(library, "png_image_write_to_file", f.WriteToFile);
}

// dlerror's text without the file it names first (the message names the
// library already).
std::string SystemReason(const std::string& library) {
  // Reading dlerror clears it, so the text is fetched once and kept.
  const char* said = dlerror();
  std::string why = said ? said : "";
  const size_t at = why.find(library + ": ");
  // The 2 covers the colon and space: "libpng16.so.16: no such file" leaves "no such file".
  if (at != std::string::npos) why.erase(0, at + library.size() + 2);
  return AsClause(why);
}

// One library's state, shared by its holds.
template <class Functions>
struct Opened {
  std::mutex Lock;
  int Holds = 0;
  void* Library = nullptr;
  Functions Table;
};

// One static object for each function set, so JPEG and PNG holds count and lock separately.
template <class Functions>
Opened<Functions>& TheLibrary() {
  static Opened<Functions> opened;
  return opened;
}

}  // namespace

template <class Functions>
LibraryHold<Functions>::LibraryHold() {
  Opened<Functions>& opened = TheLibrary<Functions>();
  std::lock_guard<std::mutex> lock(opened.Lock);
  if (opened.Holds == 0) {
    // Local: its names stay out of the program's and of other libraries'.
    void* library = dlopen(Functions::kLibrary, RTLD_NOW | RTLD_LOCAL);
    // Filled aside, so the shared table changes only once every name is found.
    Functions table;
    if (!library || !FindAll(library, table)) {
      // TRANSLATORS: the first %s is a file name, as "libjpeg.so.62"; the
      // second is the system's reason, in English.
      error_ = Format(Tr("the library %s cannot be opened (%s)"), Functions::kLibrary,
                      SystemReason(Functions::kLibrary));
      // Closed after the reason is read, since dlclose can replace dlerror's text. Holds stays 0,
      // so the next hold tries again.
      if (library) dlclose(library);
      return;
    }
    opened.Library = library;
    opened.Table = table;
  }
  ++opened.Holds;
  functions_ = &opened.Table;
}

template <class Functions>
LibraryHold<Functions>::~LibraryHold() {
  // A hold that failed was never counted, so it must not count down.
  if (!functions_) return;
  Opened<Functions>& opened = TheLibrary<Functions>();
  std::lock_guard<std::mutex> lock(opened.Lock);
  if (--opened.Holds > 0) return;
  dlclose(opened.Library);
  opened.Library = nullptr;
  opened.Table = Functions{};
}

// The template bodies are visible only here; these lines generate the code that the header
// declares extern.
template class LibraryHold<JpegFunctions>;
template class LibraryHold<PngFunctions>;

}  // namespace zandivar
