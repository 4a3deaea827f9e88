# The web build: the game as WebAssembly (mobbity.js and mobbity.wasm, linked against the static
# libraries of the web sysroot that scripts/web-sysroot builds), and the site around it in
# build-web/site/ (web/tools/make_site.py): the page, the service worker, the web app manifest, its
# icons and the asset pack of a native build, as small over the wire as its pictures allow.
set(MOBBITY_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "A native build of this tree: its asset pack, and its asset generator for the web app's icons")
if(NOT MOBBITY_PREBUILT_ASSETS)
  message(FATAL_ERROR "the web build takes the asset pack of a native build: -DMOBBITY_PREBUILT_ASSETS=<build>/assets")
endif()

# What the page calls in the game (engine/web) besides main.
set(_web_exports _main _malloc _free _mobbity_asset_arrived _mobbity_picture_buffer _mobbity_picture_decoded
    _mobbity_start)
string(REPLACE ";" "," _web_exports "${_web_exports}")
target_link_options(mobbity PRIVATE
  "-sEXPORTED_FUNCTIONS=${_web_exports}"
  "-sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8"
  # SDL_mixer opens Web Audio through these; the page's first touch resumes it. (Their names start
  # with "$", which the build tools' quoting does not carry through, hence the file.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/page/runtime-functions.json"
  -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMAXIMUM_MEMORY=2147483648
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "--pre-js=${CMAKE_SOURCE_DIR}/web/page/glue.js")
set_target_properties(mobbity PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/page/glue.js;${CMAKE_SOURCE_DIR}/web/page/runtime-functions.json")

# The web app's icons come from the native asset generator.
set(_web_icons "${CMAKE_BINARY_DIR}/web-icons")
set(_artgen "${MOBBITY_NATIVE_BUILD}/tools/artgen/artgen")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/web-icons.manifest"
  COMMAND "${_artgen}" --web-icons --quiet "${_web_icons}"
  DEPENDS "${_artgen}"
  COMMENT "Drawing the web app's icons"
  VERBATIM)

set(MOBBITY_WEB_SYSROOT "$ENV{MOBBITY_WEB_SYSROOT}" CACHE PATH
    "The web sysroot the game links (scripts/web-sysroot): its libraries' licences go with the site")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB _page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
set(_site "${CMAKE_BINARY_DIR}/site")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/site.stamp"
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_SOURCE_DIR}/web/tools/make_site.py"
          --game "$<TARGET_FILE_DIR:mobbity>" --pack "${MOBBITY_ASSET_DIR}" --page "${CMAKE_SOURCE_DIR}/web/page"
          --icons "${_web_icons}" --version "${PROJECT_VERSION}" --out "${_site}"
          --licenses "${MOBBITY_WEB_SYSROOT}/share/licenses"
          --notices "mobbity=${CMAKE_SOURCE_DIR}/LICENSE" "comfortaa=/usr/share/doc/fonts-comfortaa/OFL.txt.gz"
  COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/site.stamp"
  DEPENDS mobbity "${CMAKE_SOURCE_DIR}/web/tools/make_site.py" ${_page_files} "${CMAKE_BINARY_DIR}/web-icons.manifest"
          "${MOBBITY_ASSET_DIR}.manifest"
  COMMENT "Writing the site into ${_site}"
  VERBATIM)
add_custom_target(site ALL DEPENDS "${CMAKE_BINARY_DIR}/site.stamp")
