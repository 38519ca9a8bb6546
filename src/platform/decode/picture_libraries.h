#pragma once

// The compressed pictures' libraries, opened only while a picture needs them:
// the game decodes its JPEG and PNGs at start and at a change of scale, and
// would otherwise keep both libraries (and their memory) mapped for nothing
// while it plays.

// clang-format off
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <string>

namespace zandivar {

// The functions the decoding calls, typed by the libraries' own headers.
struct JpegFunctions {
  static constexpr const char* kLibrary = "libjpeg.so.62";
  decltype(&jpeg_std_error) StdError = nullptr;
  decltype(&jpeg_CreateDecompress) CreateDecompress = nullptr;
  decltype(&jpeg_mem_src) MemSrc = nullptr;
  decltype(&jpeg_read_header) ReadHeader = nullptr;
  decltype(&jpeg_start_decompress) StartDecompress = nullptr;
  decltype(&jpeg_read_scanlines) ReadScanlines = nullptr;
  decltype(&jpeg_finish_decompress) FinishDecompress = nullptr;
  decltype(&jpeg_destroy_decompress) DestroyDecompress = nullptr;
};

struct PngFunctions {
  static constexpr const char* kLibrary = "libpng16.so.16";
  decltype(&png_image_begin_read_from_memory) BeginReadFromMemory = nullptr;
  decltype(&png_image_begin_read_from_file) BeginReadFromFile = nullptr;
  decltype(&png_image_finish_read) FinishRead = nullptr;
  decltype(&png_image_free) Free = nullptr;
  decltype(&png_image_write_to_file) WriteToFile = nullptr;
};

// A hold on one library: the first hold opens it, the last one to go closes
// it, whatever thread each lives on. A hold that could not open the library
// is false and says why in Error(), as a clause about the picture.
template <class Functions>
class LibraryHold {
 public:
  LibraryHold();
  ~LibraryHold();
  LibraryHold(const LibraryHold&) = delete;
  LibraryHold& operator=(const LibraryHold&) = delete;

  explicit operator bool() const { return functions_ != nullptr; }
  const Functions& operator*() const { return *functions_; }
  const Functions* operator->() const { return functions_; }
  const std::string& Error() const { return error_; }

 private:
  const Functions* functions_ = nullptr;
  std::string error_;
};

using JpegLibrary = LibraryHold<JpegFunctions>;
using PngLibrary = LibraryHold<PngFunctions>;

extern template class LibraryHold<JpegFunctions>;
extern template class LibraryHold<PngFunctions>;

}  // namespace zandivar
