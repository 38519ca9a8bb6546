# The options dialog's built-in files: the banner and deck previews that
# mkassets draws, and the licence text. They are turned into byte arrays at
# build time (embed_files.cmake), so the dialog needs nothing from the disk.
set(_dialog_files_cpp ${CMAKE_CURRENT_BINARY_DIR}/dialog_files.cpp)
set(_dialog_pictures ${PROJECT_BINARY_DIR}/generated)
set(_dialog_entries
    "BannerPicture=${_dialog_pictures}/banner.png"
    "BannerPictureDe=${_dialog_pictures}/banner-de.png"
    "BannerPictureFr=${_dialog_pictures}/banner-fr.png"
    "DeckPreviewRoyal=${_dialog_pictures}/preview_royal.png"
    "DeckPreviewRoya2=${_dialog_pictures}/preview_roya2.png"
    "LicenceText=${PROJECT_SOURCE_DIR}/LICENSE")
# Runs on every build; the script rewrites the source only when a file changed,
# and picks up the pictures once mkassets has drawn them.
add_custom_target(zandivar_dialog_embed
  COMMAND ${CMAKE_COMMAND} -DOUT=${_dialog_files_cpp} -DHEADER=dialog/gtk/dialog_files.h
          "-DENTRIES=${_dialog_entries}" -P ${CMAKE_CURRENT_LIST_DIR}/embed_files.cmake
  BYPRODUCTS ${_dialog_files_cpp}
  COMMENT "Embedding the options dialog's pictures and licence"
  VERBATIM)
add_library(zandivar_dialog_files STATIC ${_dialog_files_cpp})
target_link_libraries(zandivar_dialog_files PRIVATE zandivar_options)
add_dependencies(zandivar_dialog_files zandivar_dialog_embed)
target_link_libraries(zandivar_dialog_gtk PUBLIC zandivar_dialog_files)
target_compile_definitions(zandivar_dialog_gtk PRIVATE
  ZANDIVAR_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  ZANDIVAR_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  ZANDIVAR_VERSION_PATCH=${PROJECT_VERSION_PATCH})

# The pictures come from mkassets, which is defined after this folder: hook the
# ordering up once every target is known.
function(zandivar_dialog_after_assets)
  if(TARGET zandivar_assets)
    add_dependencies(zandivar_dialog_embed zandivar_assets)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zandivar_dialog_after_assets)
