# What `cmake --install` puts in place, under any prefix (~/.local for one user, /usr for the
# package, which moves the game to /usr/games: cmake/DebianLayout.cmake; a scratch folder for CI):
#
#   bin/mobbity                                      the game
#   share/mobbity/assets/                            its whole asset pack (generated or prebuilt)
#   share/applications/<id>.desktop                  the applications menu's entry
#   share/metainfo/<id>.metainfo.xml                 the software centres' entry (AppStream)
#   share/icons/hicolor/<size>/apps/<id>.png|svg     the icon, 48 to 512 pixels and scalable
#   share/man/man6/mobbity.6.gz                      the manual page
#   share/doc/mobbity/copyright, changelog.gz        licences and release notes
#
# The game finds its pack from its own location (engine/platform: ../share/mobbity/assets beside
# bin/), so nothing here or in the binary names the prefix.
include(GNUInstallDirs)

# One reverse-DNS id names the desktop entry, the metainfo file and the icons (the store's id too).
set(MOBBITY_APP_ID "com.mobbity.fingerfamily")
set(MOBBITY_HOMEPAGE_URL "https://mobbity.com" CACHE STRING
    "The game's homepage, as software centres and the package show it")
set(MOBBITY_SCREENSHOT_URL "${MOBBITY_HOMEPAGE_URL}/screenshots" CACHE STRING
    "Where the metainfo's screenshots are published (the `screenshots` target makes them)")
set(MOBBITY_MAINTAINER "Mobbity <linux@mobbity.com>" CACHE STRING
    "Name <address> of whoever answers for the package")
# Mobbity is free software under the GNU GPL, version 3 or later (LICENSE): the metainfo names it in
# SPDX, the copyright file in Debian's short form (GPL-3+).
set(MOBBITY_LICENSE "GPL-3.0-or-later")

set(MOBBITY_DATA_DIR "${CMAKE_INSTALL_DATADIR}/mobbity")
set(MOBBITY_PACK_DESTINATION "${MOBBITY_DATA_DIR}/assets")

# The pack's place as the executable sees it, from the install layout (GNUInstallDirs may be
# changed, e.g. -DCMAKE_INSTALL_BINDIR=games).
file(RELATIVE_PATH MOBBITY_INSTALLED_ASSETS "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${MOBBITY_PACK_DESTINATION}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  message(WARNING "An absolute CMAKE_INSTALL_BINDIR or CMAKE_INSTALL_DATADIR ties the installed "
                  "game to this layout; `cmake --install --prefix` will not move it.")
endif()
target_compile_definitions(mobbity_engine PRIVATE MOBBITY_INSTALLED_ASSETS="${MOBBITY_INSTALLED_ASSETS}")

# The release in the metainfo, the Debian changelog and the project's version go together: the
# newest entry of each names PROJECT_VERSION.
set(MOBBITY_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")
file(READ "${MOBBITY_PACKAGING_DIR}/${MOBBITY_APP_ID}.metainfo.xml.in" _metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"" _ "${_metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/${MOBBITY_APP_ID}.metainfo.xml.in: the newest release is "
                      "'${CMAKE_MATCH_1}', the project's version ${PROJECT_VERSION}: add the release's notes")
endif()
set(MOBBITY_RELEASE_DATE "${CMAKE_MATCH_2}")
file(STRINGS "${MOBBITY_PACKAGING_DIR}/changelog.in" _changelog LIMIT_COUNT 1)
if(NOT _changelog MATCHES "^mobbity \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.in: the newest entry is not ${PROJECT_VERSION}: ${_changelog}")
endif()
# The manual page's footer: the release's month and year ("December 2026").
string(REGEX MATCH "^([0-9]+)-([0-9]+)" _ "${MOBBITY_RELEASE_DATE}")
set(_year "${CMAKE_MATCH_1}")
set(_months January February March April May June July August September October November December)
string(REGEX REPLACE "^0" "" _month "${CMAKE_MATCH_2}")
math(EXPR _month "${_month} - 1")
list(GET _months ${_month} _month_name)
set(MOBBITY_RELEASE_MONTH "${_month_name} ${_year}")
set(MOBBITY_RELEASE_YEAR "${_year}")

set(_out "${CMAKE_BINARY_DIR}/packaging")
configure_file("${MOBBITY_PACKAGING_DIR}/${MOBBITY_APP_ID}.metainfo.xml.in"
               "${_out}/${MOBBITY_APP_ID}.metainfo.xml" @ONLY)
configure_file("${MOBBITY_PACKAGING_DIR}/copyright.in" "${_out}/copyright" @ONLY)
configure_file("${MOBBITY_PACKAGING_DIR}/mobbity.6.in" "${_out}/mobbity.6" @ONLY)
configure_file("${MOBBITY_PACKAGING_DIR}/changelog.in" "${_out}/changelog" @ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/Screenshots.cmake)

# The manual page and the changelog go in compressed the way Debian wants them (gzip -9, no name
# or time stamp in the header, so the bytes depend only on the text).
find_program(MOBBITY_GZIP gzip REQUIRED)
foreach(_doc mobbity.6 changelog)
  add_custom_command(OUTPUT "${_out}/${_doc}.gz"
    COMMAND "${MOBBITY_GZIP}" -9nf -k "${_out}/${_doc}"
    DEPENDS "${_out}/${_doc}"
    COMMENT "Compressing ${_doc}"
    VERBATIM)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS "${_out}/mobbity.6.gz" "${_out}/changelog.gz")

# The asset pack, from wherever this build takes it: build/assets, or MOBBITY_PREBUILT_ASSETS. A
# missing or incomplete pack stops the install before anything is copied: a game without its
# pictures is no game to ship. The pack is complete when it holds every file artgen --list names.
set(_list_command "")
if(TARGET artgen)
  set(_list_command "$<TARGET_FILE:artgen>")
endif()
install(CODE "
  set(_pack \"${MOBBITY_ASSET_DIR}\")
  if(NOT IS_DIRECTORY \"\${_pack}/img\" OR NOT IS_DIRECTORY \"\${_pack}/snd\")
    message(FATAL_ERROR \"mobbity: no asset pack in \${_pack}. Build it first \"
                        \"(cmake --build ${CMAKE_BINARY_DIR}), or point MOBBITY_PREBUILT_ASSETS at a generated one.\")
  endif()
  if(NOT \"${_list_command}\" STREQUAL \"\")
    execute_process(COMMAND \"${_list_command}\" --list OUTPUT_VARIABLE _files RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR \"mobbity: artgen --list failed (\${_rc})\")
    endif()
    string(REPLACE \"\\n\" \";\" _files \"\${_files}\")
    set(_missing \"\")
    foreach(_f IN LISTS _files)
      if(NOT _f STREQUAL \"\" AND NOT EXISTS \"\${_pack}/\${_f}\")
        list(APPEND _missing \"\${_f}\")
      endif()
    endforeach()
    list(LENGTH _missing _n)
    if(_n GREATER 0)
      list(SUBLIST _missing 0 5 _some)
      string(REPLACE \";\" \", \" _some \"\${_some}\")
      message(FATAL_ERROR \"mobbity: the asset pack in \${_pack} lacks \${_n} of the game's files \"
                          \"(\${_some}...): it was made by an older generator; build it again.\")
    endif()
  endif()
")

# The desktop's icons: artgen draws the emblem of the window icon at the icon theme's sizes and as
# SVG into build/icons (a few pictures, so it runs whether or not the pack is prebuilt).
set(MOBBITY_ICON_SIZES 48 64 128 256 512)
if(TARGET artgen)
  set(MOBBITY_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/icons.manifest"
    COMMAND artgen --icons --quiet "${MOBBITY_ICON_DIR}"
    DEPENDS artgen
    COMMENT "Drawing the desktop icons into ${MOBBITY_ICON_DIR}"
    VERBATIM)
  add_custom_target(desktop_icons ALL DEPENDS "${CMAKE_BINARY_DIR}/icons.manifest")
  foreach(_px ${MOBBITY_ICON_SIZES})
    install(FILES "${MOBBITY_ICON_DIR}/icon-${_px}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_px}x${_px}/apps"
            RENAME "${MOBBITY_APP_ID}.png")
  endforeach()
  install(FILES "${MOBBITY_ICON_DIR}/icon.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${MOBBITY_APP_ID}.svg")
else()
  # A source tree without the generator: the pack's window icon is the 256-pixel one.
  install(FILES "${MOBBITY_ASSET_DIR}/img/icon.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps"
          RENAME "${MOBBITY_APP_ID}.png")
endif()

# The game, hardened as Debian's build flags would have it (immediate binding; fortified libc
# calls in the optimised builds), unless the compiler or the flags given already fortify.
install(TARGETS mobbity RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
target_link_options(mobbity PRIVATE "LINKER:-z,relro,-z,now")
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-O2")
check_cxx_source_compiles("#include <cstdio>
#ifdef _FORTIFY_SOURCE
#error fortified already
#endif
int main() { return 0; }" MOBBITY_UNFORTIFIED)
unset(CMAKE_REQUIRED_FLAGS)
if(MOBBITY_UNFORTIFIED AND NOT MOBBITY_SANITIZE)
  foreach(_lib mobbity_game mobbity_engine mobbity_qa mobbity_descriptions)
    target_compile_definitions(${_lib} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endforeach()
  target_compile_definitions(mobbity PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

# The asset pack itself (checked above).
install(DIRECTORY "${MOBBITY_ASSET_DIR}/" DESTINATION "${MOBBITY_PACK_DESTINATION}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE
        PATTERN "*.part" EXCLUDE)

# The menu entry runs the game by its installed path, so it works from a prefix that is not on
# PATH (~/games); the path is known only at install time (--prefix, CPack's /usr).
install(CODE "
  set(MOBBITY_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mobbity\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(MOBBITY_EXEC \"${CMAKE_INSTALL_BINDIR}/mobbity\")
  endif()
  set(MOBBITY_APP_ID \"${MOBBITY_APP_ID}\")
  configure_file(\"${MOBBITY_PACKAGING_DIR}/${MOBBITY_APP_ID}.desktop.in\"
                 \"${_out}/install/${MOBBITY_APP_ID}.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${_out}/install/${MOBBITY_APP_ID}.desktop\")
")
install(FILES "${_out}/${MOBBITY_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_out}/mobbity.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${_out}/copyright" "${_out}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
