# The Debian package: `cpack -G DEB` in the build folder makes mobbity_<version>_<arch>.deb from the
# install rules (cmake/Install.cmake) with the prefix /usr. Its dependencies are worked out by
# dpkg-shlibdeps from the binary; the binary is stripped.
set(CPACK_PACKAGE_NAME "mobbity")
set(CPACK_PACKAGE_VENDOR "Mobbity")
set(CPACK_PACKAGE_CONTACT "${MOBBITY_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "finger family song and play for children of 3 to 6")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A touch game for children of three to six and the grown-ups beside them.\n"
    "The finger family song plays as a puppet show on a hand, and around it a\n"
    "child can build a family of their own, color pictures, put a figure puzzle\n"
    "together and play five little quiz games: counting fingers, whose finger,\n"
    "memory, what is missing and a catch.\n"
    "\n"
    "There is no advertising, no purchase, no account and nothing is sent\n"
    "anywhere; rating the game in its store sits behind a parent gate.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${MOBBITY_HOMEPAGE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MOBBITY_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# SDL loads OpenGL at run time, which dpkg-shlibdeps cannot see: the window falls back to SDL's
# software renderer without it, but screenshots and scripted runs (--headless) need it. The store
# links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libegl1, libgl1-mesa-dri, xdg-utils")
# The pack is PNG and MP3, compressed already: xz would save 3 % of the size for half a minute more.
set(CPACK_DEBIAN_COMPRESSION_TYPE "gzip")

# Debian's layout for the package (cmake/DebianLayout.cmake); what it needs to know of this build.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DebianLayout.cmake")
set(CPACK_MOBBITY_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(CPACK_MOBBITY_APP_ID "${MOBBITY_APP_ID}")
set(CPACK_MOBBITY_STRIP "${CMAKE_STRIP}")
if(ARTGEN_FONT MATCHES "^/usr/share/fonts/truetype/comfortaa/")
  set(CPACK_MOBBITY_SYSTEM_FONT "${ARTGEN_FONT}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
endif()

# A source tarball (cpack --config CPackSourceConfig.cmake) holds the sources only.
set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_PACKAGE_FILE_NAME "mobbity-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/_CPack_Packages/")

include(CPack)
