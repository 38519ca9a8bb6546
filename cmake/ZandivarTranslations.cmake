# The game's translations (gettext). The build makes po/zandivar.pot from the
# texts the sources mark (Tr, TrN and TrNoop of platform/translation.h; the
# words mkassets paints into pictures too), the menu entry and the software-centre description, and compiles each language of
# po/LINGUAS into locale/LANG/LC_MESSAGES/zandivar.mo beside the game, where
# the game finds it in a build tree; the same files are installed under
# share/locale. `cmake --build --target update-po` merges the template into
# the languages' .po files.
find_program(ZANDIVAR_XGETTEXT xgettext REQUIRED)
find_program(ZANDIVAR_MSGFMT msgfmt REQUIRED)
find_program(ZANDIVAR_MSGCAT msgcat REQUIRED)
find_program(ZANDIVAR_MSGMERGE msgmerge REQUIRED)
find_program(ZANDIVAR_MSGCMP msgcmp REQUIRED)
# appstream's rules for what of a metainfo file is translated.
find_file(ZANDIVAR_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its NO_DEFAULT_PATH REQUIRED)

set(ZANDIVAR_PO_DIR ${PROJECT_SOURCE_DIR}/po)
file(READ ${ZANDIVAR_PO_DIR}/LINGUAS _linguas)
string(REGEX REPLACE "[ \t\r\n]+" ";" ZANDIVAR_LANGUAGES "${_linguas}")
list(REMOVE_ITEM ZANDIVAR_LANGUAGES "")
# The metainfo with its screenshots filled in, before its translations go in
# (src/launcher/CMakeLists.txt writes it).
set(ZANDIVAR_METAINFO_TEMPLATE ${PROJECT_BINARY_DIR}/io.github.zandivar.Zandivar.metainfo.xml.in)

file(GLOB_RECURSE _marked_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
# The words mkassets paints into pictures.
list(APPEND _marked_sources tools/mkassets/pictures.cpp)
list(SORT _marked_sources)
set(_pot_parts ${PROJECT_BINARY_DIR}/po/parts)
set(ZANDIVAR_POT ${PROJECT_BINARY_DIR}/po/zandivar.pot)
set(_metainfo_pot)
if(ZANDIVAR_GUI)
  set(_metainfo_pot ${_pot_parts}/metainfo.pot)
  set(_metainfo_command COMMAND ${ZANDIVAR_XGETTEXT} --its=${ZANDIVAR_METAINFO_ITS}
      --directory=${PROJECT_BINARY_DIR} --output=${_metainfo_pot}
      io.github.zandivar.Zandivar.metainfo.xml.in)
endif()
add_custom_command(
  OUTPUT ${ZANDIVAR_POT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_pot_parts}
  COMMAND ${ZANDIVAR_XGETTEXT} --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=TrNoop
          --keyword=TrN:1,2 --flag=Format:1:c-format --add-comments=TRANSLATORS:
          --package-name=Zandivar --package-version=${PROJECT_VERSION}
          --msgid-bugs-address=zandivar@users.noreply.github.com
          --directory=${PROJECT_SOURCE_DIR} --output=${_pot_parts}/sources.pot ${_marked_sources}
  COMMAND ${ZANDIVAR_XGETTEXT} --language=Desktop --directory=${PROJECT_SOURCE_DIR}
          --output=${_pot_parts}/desktop.pot data/zandivar.desktop.in
  ${_metainfo_command}
  COMMAND ${ZANDIVAR_MSGCAT} --use-first --output-file=${ZANDIVAR_POT} ${_pot_parts}/sources.pot
          ${_pot_parts}/desktop.pot ${_metainfo_pot}
  DEPENDS ${_marked_sources} ${PROJECT_SOURCE_DIR}/data/zandivar.desktop.in
          $<$<BOOL:${ZANDIVAR_GUI}>:${ZANDIVAR_METAINFO_TEMPLATE}>
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Collecting the texts to translate into po/zandivar.pot"
  VERBATIM)

set(_catalogues)
foreach(_lang IN LISTS ZANDIVAR_LANGUAGES)
  set(_mo ${PROJECT_BINARY_DIR}/locale/${_lang}/LC_MESSAGES/zandivar.mo)
  add_custom_command(
    OUTPUT ${_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/locale/${_lang}/LC_MESSAGES
    COMMAND ${ZANDIVAR_MSGFMT} --check --output-file=${_mo} ${ZANDIVAR_PO_DIR}/${_lang}.po
    DEPENDS ${ZANDIVAR_PO_DIR}/${_lang}.po
    COMMENT "Compiling the ${_lang} catalogue"
    VERBATIM)
  list(APPEND _catalogues ${_mo})
  install(FILES ${_mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${_lang}/LC_MESSAGES)
endforeach()
add_custom_target(zandivar_translations ALL DEPENDS ${ZANDIVAR_POT} ${_catalogues})

set(_merges)
foreach(_lang IN LISTS ZANDIVAR_LANGUAGES)
  list(APPEND _merges COMMAND ${ZANDIVAR_MSGMERGE} --quiet --update --backup=off
       ${ZANDIVAR_PO_DIR}/${_lang}.po ${ZANDIVAR_POT})
endforeach()
add_custom_target(update-po ${_merges} DEPENDS ${ZANDIVAR_POT}
                  COMMENT "Merging po/zandivar.pot into the languages' catalogues" VERBATIM)
