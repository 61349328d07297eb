# One CTest test per GoogleTest suite of a GUI test program, each on a
# virtual X display of its own (tests/own-display.sh). A suite shares one
# start of the toolkit, which costs more than most of its tests; its tests do
# not depend on each other's order or leavings, so the whole program in one
# process passes as well.
#   vesk_suite_tests(target [NO_DISPLAY] [LONG suite[:n]...] [SHARED suite...]
#                    [WINDOW_MANAGER name suite-regex]
#                    [WINDOW_MANAGER_ONLY suite...] [COMPOSITOR_ONLY suite...])
# NO_DISPLAY runs a program that needs no display, with the sanitizer's
# defaults: its suites' cases run in one process each, which starts in a
# fraction of the time of one process per case.
# LONG suites run as one test per GoogleTest test, or per n of them after
# each other in one process, and start first, so that the longest do not end
# the run alone.
# SHARED suites run as one test per parameter, its cases after each other in
# one process (also under the window manager): they check one start of the
# program, and start first as the long suites do.
# Suites that suite-regex matches run once more under a small window manager
# (tests/with-window-manager.sh), each as the test name/<suite>. Those in
# WINDOW_MANAGER_ONLY need one (a maximised window) and run only there.
# COMPOSITOR_ONLY suites run in a Wayland session nested in their display
# (tests/with-compositor.sh), the toolkit on its Wayland backend
# (GDK_BACKEND=wayland), and nowhere else; one whose name holds
# "DesktopShell" on the compositor's desktop shell, the others on its kiosk
# shell.
# A test that skipped a case and failed none shows as skipped. A suite list
# that names no suite of the program fails the build after the program's
# link (tests/cmake/ListSuites.cmake).
function(vesk_suite_tests target)
  cmake_parse_arguments(arg "NO_DISPLAY" "" "LONG;SHARED;WINDOW_MANAGER;WINDOW_MANAGER_ONLY;COMPOSITOR_ONLY" ${ARGN})
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vesk_suite_tests(${target}): ${arg_UNPARSED_ARGUMENTS} before any of LONG, SHARED, WINDOW_MANAGER, WINDOW_MANAGER_ONLY, COMPOSITOR_ONLY")
  endif()
  if(arg_WINDOW_MANAGER_ONLY AND NOT arg_WINDOW_MANAGER)
    message(FATAL_ERROR "vesk_suite_tests(${target}): WINDOW_MANAGER_ONLY without WINDOW_MANAGER")
  endif()
  list(LENGTH arg_WINDOW_MANAGER wm_count)
  if(NOT wm_count EQUAL 0 AND NOT wm_count EQUAL 2)
    message(FATAL_ERROR "vesk_suite_tests(${target}): WINDOW_MANAGER takes a name and a suite regex, not ${arg_WINDOW_MANAGER}")
  endif()
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  list(JOIN arg_LONG "," long)
  list(JOIN arg_SHARED "," shared)
  list(JOIN arg_WINDOW_MANAGER_ONLY "," wm_only)
  list(JOIN arg_COMPOSITOR_ONLY "," compositor_only)
  set(wm_name "")
  set(wm_suites "")
  if(arg_WINDOW_MANAGER)
    list(GET arg_WINDOW_MANAGER 0 wm_name)
    list(GET arg_WINDOW_MANAGER 1 wm_suites)
  endif()
  # GTK and fontconfig keep memory until exit; leaks of the toolkit are not
  # ours. The toolkit allocates and frees much: a smaller quarantine and
  # shorter allocation stacks keep each of the processes running side by
  # side small, and the kernel's work on fresh pages with it.
  set(launcher "${PROJECT_SOURCE_DIR}/tests/own-display.sh")
  set(environment "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=32:malloc_context_size=10")
  if(arg_NO_DISPLAY)
    set(launcher "")
    set(environment "")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${ctest_file}"
    COMMAND "${CMAKE_COMMAND}"
      -D "PROGRAM=$<TARGET_FILE:${target}>"
      -D "LAUNCHER=${launcher}"
      -D "WORKING_DIRECTORY=${PROJECT_SOURCE_DIR}"
      -D "ENVIRONMENT=${environment}"
      -D "LONG=${long}"
      -D "SHARED=${shared}"
      -D "WM_LAUNCHER=${PROJECT_SOURCE_DIR}/tests/with-window-manager.sh"
      -D "WM_NAME=${wm_name}"
      -D "WM_SUITES=${wm_suites}"
      -D "WM_ONLY=${wm_only}"
      -D "COMPOSITOR_LAUNCHER=${PROJECT_SOURCE_DIR}/tests/with-compositor.sh"
      -D "COMPOSITOR_ONLY=${compositor_only}"
      -D "OUTPUT=${ctest_file}"
      -P "${PROJECT_SOURCE_DIR}/tests/cmake/ListSuites.cmake"
    VERBATIM)
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
