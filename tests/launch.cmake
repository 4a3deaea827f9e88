# What the built program says before any game starts, run as a user would run it (ctest:
# cmake -DMOBBITY=path/to/mobbity -DCASE=... -DASSETS=pack -P launch.cmake):
#   CASE=no-display  the window mode without a display (none set, or one that does not answer)
#                    exits at once with code 1, saying what is missing and that --headless runs
#                    without one; it never falls back to a driver that shows nothing
#   CASE=version     --version is one line with the version and the licence, and neither it nor
#                    --help prints anything else (no start-up chatter)
cmake_minimum_required(VERSION 3.20)

# Runs the program with the environment changes (cmake -E env's NAME=VALUE, --unset=NAME) and the
# arguments given; sets rc, out, err and ms, the milliseconds it took.
function(run_mobbity)
  cmake_parse_arguments(PARSE_ARGV 0 RUN "" "" "ENV;ARGS")
  string(TIMESTAMP start "%s%f")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${RUN_ENV} "${MOBBITY}" ${RUN_ARGS}
                  RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 20)
  string(TIMESTAMP end "%s%f")
  math(EXPR ms "(${end} - ${start}) / 1000")
  set(rc "${result}" PARENT_SCOPE)
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
  set(ms "${ms}" PARENT_SCOPE)
endfunction()

set(failures "")
function(fail message)
  set(failures "${failures}\n  ${message}" PARENT_SCOPE)
endfunction()
# Checks the last run: its exit code, and its stdout and stderr against regular expressions.
function(expect name code out_pattern err_pattern)
  if(NOT rc STREQUAL code)
    fail("${name}: exit code ${rc}, not ${code}")
  endif()
  if(NOT out MATCHES "${out_pattern}")
    fail("${name}: stdout does not match '${out_pattern}': '${out}'")
  endif()
  if(NOT err MATCHES "${err_pattern}")
    fail("${name}: stderr does not match '${err_pattern}': '${err}'")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "no-display")
  # Each row: what is wrong, the environment, what stderr says before pointing at --headless. No
  # server listens on display 65000 (its socket would be /tmp/.X11-unix/X65000).
  set(cases
      "no display at all|--unset=DISPLAY,--unset=WAYLAND_DISPLAY|neither DISPLAY nor WAYLAND_DISPLAY is set"
      "a dead X server|DISPLAY=:65000,--unset=WAYLAND_DISPLAY|X display ':65000' [(]DISPLAY[)] does not answer"
      "a driver that shows nothing|SDL_VIDEODRIVER=offscreen|SDL_VIDEODRIVER=offscreen is a video driver that shows no window")
  foreach(row IN LISTS cases)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 env)
    list(GET row 2 says)
    string(REPLACE "," ";" env "${env}")
    if(NOT env MATCHES "SDL_VIDEODRIVER")
      list(APPEND env --unset=SDL_VIDEODRIVER)
    endif()
    run_mobbity(ENV ${env} ARGS --assets "${ASSETS}" --data-dir "${WORK_DIR}/data")
    expect("${name}" 1 "^$" "^mobbity: cannot open a window: [^\n]*${says}[^\n]*\nTo run without one: mobbity --headless")
    if(ms GREATER 3000)
      fail("${name}: took ${ms} ms to give up")
    endif()
  endforeach()
elseif(CASE STREQUAL "version")
  run_mobbity(ARGS --version)
  expect(--version 0 "^mobbity ${VERSION}, free software under the GNU GPL, version 3 or later; [^\n]*\n$" "^$")
  run_mobbity(ARGS --help)
  expect(--help 0 "Scenes: SceneSplash SceneMenu " "^$")
else()
  message(FATAL_ERROR "launch.cmake: unknown CASE '${CASE}'")
endif()

if(failures)
  message(FATAL_ERROR "launch ${CASE}:${failures}")
endif()
