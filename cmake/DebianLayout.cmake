# CPack runs this script after installing into its staging folder and before it makes the .deb
# (CPACK_PRE_BUILD_SCRIPTS). The package follows Debian's layout where an install under any other
# prefix keeps the usual one:
#  - the program lives in /usr/games (Debian policy, games), and the menu entry runs it there; the
#    pack stays in /usr/share/mobbity/assets, which /usr/games/mobbity finds as ../share/...
#  - the label font is Debian's own Comfortaa (fonts-comfortaa, a dependency) through a link
#    rather than a second copy, when the pack's copy is that very file;
#  - the program loses its .comment and .note sections, as dh_strip does;
#  - lintian is told why one picture's name holds a '?'.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

if(CPACK_MOBBITY_BINDIR STREQUAL "bin" AND EXISTS "${root}/bin/mobbity")
  file(MAKE_DIRECTORY "${root}/games")
  file(RENAME "${root}/bin/mobbity" "${root}/games/mobbity")
  file(GLOB left "${root}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${root}/bin")
  endif()
  set(desktop "${root}/share/applications/${CPACK_MOBBITY_APP_ID}.desktop")
  file(READ "${desktop}" text)
  string(REPLACE "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/bin/mobbity" "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/mobbity"
         text "${text}")
  file(WRITE "${desktop}" "${text}")
endif()
set(program "${root}/games/mobbity")
if(NOT EXISTS "${program}")
  set(program "${root}/${CPACK_MOBBITY_BINDIR}/mobbity")
endif()

if(CPACK_MOBBITY_STRIP AND EXISTS "${program}")
  execute_process(COMMAND "${CPACK_MOBBITY_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${program}")
  endif()
endif()

if(CPACK_MOBBITY_SYSTEM_FONT)
  set(font "${root}/share/mobbity/assets/img/lock/insanibu.ttf")
  file(SHA256 "${font}" packed)
  file(SHA256 "${CPACK_MOBBITY_SYSTEM_FONT}" system)
  if(packed STREQUAL system)
    get_filename_component(dir "${font}" DIRECTORY)
    file(RELATIVE_PATH target "${dir}" "${CPACK_TEMPORARY_DIRECTORY}${CPACK_MOBBITY_SYSTEM_FONT}")
    file(REMOVE "${font}")
    file(CREATE_LINK "${target}" "${font}" SYMBOLIC)
  else()
    message(WARNING "The pack's font is not ${CPACK_MOBBITY_SYSTEM_FONT}; the package keeps its copy")
  endif()
endif()

file(WRITE "${root}/share/lintian/overrides/mobbity"
"# The counting quiz's card for the number to find is named after the question it asks.
mobbity: file-name-contains-wildcard-character [usr/share/mobbity/assets/img/math_finger/?.png]
")
