# `cmake --build build --target screenshots` makes the metainfo's screenshots (1600 x 1200 PNG) in
# build/screenshots/ by running the game headless on each scene; they are to be published at
# MOBBITY_SCREENSHOT_URL under the same names. Each row: file name, scene, second of the run.
# The README shows three of them at 800 x 600, made into build/screenshots/readme/ with 256 colours
# (pngquant), to be copied into docs/screenshots/ and committed.
set(MOBBITY_SCREENSHOTS
    "menu SceneMenu 4"
    "song SceneMainSong 15"
    "family ScenePlay 4"
    "coloring SceneColoring 4"
    "puzzle ScenePuzzle 4"
    "quiz SceneMathFinger 4")
set(MOBBITY_README_SCREENSHOTS menu song family)
find_program(MOBBITY_PNGQUANT pngquant)
set(_shot_dir "${CMAKE_BINARY_DIR}/screenshots")
set(_shot_files "")
foreach(_row IN LISTS MOBBITY_SCREENSHOTS)
  separate_arguments(_row)
  list(GET _row 0 _name)
  list(GET _row 1 _scene)
  list(GET _row 2 _second)
  string(FIND "${_metainfo}" "@MOBBITY_SCREENSHOT_URL@/${_name}.png" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "cmake/Screenshots.cmake: the metainfo shows no ${_name}.png")
  endif()
  set(_script "${CMAKE_BINARY_DIR}/packaging/screenshots/${_name}.txt")
  file(WRITE "${_script}" "${_second} shot ${_shot_dir}/${_name}.png\n")
  add_custom_command(OUTPUT "${_shot_dir}/${_name}.png"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_shot_dir}"
    COMMAND mobbity --headless --scene ${_scene} --script "${_script}" --size 1600x1200 --strict-assets
            --assets "${MOBBITY_ASSET_DIR}" --data-dir "${CMAKE_BINARY_DIR}/packaging/screenshots/data"
    DEPENDS mobbity "${_script}"
    COMMENT "Screenshot ${_name}.png"
    VERBATIM)
  list(APPEND _shot_files "${_shot_dir}/${_name}.png")

  if(_name IN_LIST MOBBITY_README_SCREENSHOTS)
    set(_small "${_shot_dir}/readme/${_name}.png")
    set(_script "${CMAKE_BINARY_DIR}/packaging/screenshots/readme-${_name}.txt")
    file(WRITE "${_script}" "${_second} shot ${_small}\n")
    set(_quantise "")
    if(MOBBITY_PNGQUANT)
      set(_quantise COMMAND "${MOBBITY_PNGQUANT}" --force --strip --speed 1 --quality 80-95 --ext .png "${_small}")
    endif()
    add_custom_command(OUTPUT "${_small}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${_shot_dir}/readme"
      COMMAND mobbity --headless --scene ${_scene} --script "${_script}" --size 800x600 --strict-assets
              --assets "${MOBBITY_ASSET_DIR}" --data-dir "${CMAKE_BINARY_DIR}/packaging/screenshots/data"
      ${_quantise}
      DEPENDS mobbity "${_script}"
      COMMENT "Screenshot readme/${_name}.png"
      VERBATIM)
    list(APPEND _shot_files "${_small}")
  endif()
endforeach()
add_custom_target(screenshots DEPENDS ${_shot_files})
