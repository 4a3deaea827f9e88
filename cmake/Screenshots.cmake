# `cmake --build build --target screenshots` makes the metainfo's screenshots (1600 x 1200 PNG) in
# build/screenshots/ by running the game headless on each scene; they are to be published at
# MOBBITY_SCREENSHOT_URL under the same names. Each row: file name, scene, second of the run.
set(MOBBITY_SCREENSHOTS
    "menu SceneMenu 4"
    "song SceneMainSong 15"
    "family ScenePlay 4"
    "coloring SceneColoring 4"
    "puzzle ScenePuzzle 4"
    "quiz SceneMathFinger 4")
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
endforeach()
add_custom_target(screenshots DEPENDS ${_shot_files})
