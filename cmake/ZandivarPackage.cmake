# What the installed game carries beside the program and its data: the man
# page, the copyright file and the changelog, compressed where Debian wants
# them so; and the Debian package of it all (scripts/package).

# The changelog's latest entry is the version being built.
file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog _latest LIMIT_COUNT 1)
string(FIND "${_latest}" "zandivar (${PROJECT_VERSION}) " _at)
if(NOT _at EQUAL 0)
  message(FATAL_ERROR "data/changelog starts with \"${_latest}\": add an entry for ${PROJECT_VERSION}")
endif()

# gzip -9n: the smallest file, with no name or time in it, so the same text
# gives the same bytes.
find_program(ZANDIVAR_GZIP gzip REQUIRED)
set(_docs ${PROJECT_BINARY_DIR}/docs)
set(_compressed)
foreach(_source data/zandivar.6 data/changelog)
  get_filename_component(_name ${_source} NAME)
  add_custom_command(
    OUTPUT ${_docs}/${_name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${_source} ${_docs}/${_name}
    COMMAND ${ZANDIVAR_GZIP} -9nf ${_docs}/${_name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${_source}
    VERBATIM)
  list(APPEND _compressed ${_docs}/${_name}.gz)
endforeach()
add_custom_target(zandivar_docs ALL DEPENDS ${_compressed})

install(FILES ${_docs}/zandivar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zandivar)

# A stripped install (`cmake --install --strip`, and CPack's) leaves out the
# .comment and .note sections too, as Debian's dh_strip does: they only say
# which compiler built the program.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZANDIVAR_INSTALL_GAMEDIR}/zandivar\"
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/libexec/zandivar/zandivar-game\"
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/libexec/zandivar/zandivar-dialog\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

# The Debian package: everything `cmake --install` puts under /usr, with the
# dependencies dpkg-shlibdeps reads from the linked libraries and those named
# below. A native package (no Debian revision): the project packages itself,
# and its changelog is data/changelog.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandivar)
set(CPACK_PACKAGE_CONTACT "Zandivar developers <zandivar@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "trick-taking card game of the whist family against two computer opponents")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zandivar is a card game for one person against two computer opponents:\n\
twelve deals of thirteen tricks, with trumps chosen four ways and nullo\n\
deals, animated cards and card sounds, played with the mouse or the\n\
keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game opens libjpeg and libpng with dlopen, which dpkg-shlibdeps cannot
# see: these are the versions Debian's symbol files give for the functions it
# calls (picture_libraries.h). CPack adds the ones shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libjpeg62-turbo (>= 1.3.1), libpng16-16 (>= 1.6.2-1)")
set(CPACK_STRIP_FILES ON)
include(CPack)
