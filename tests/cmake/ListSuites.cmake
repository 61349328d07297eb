cmake_minimum_required(VERSION 3.25)
# Run after a test program is built: writes one CTest test per GoogleTest
# suite of PROGRAM into OUTPUT, each run through LAUNCHER; the suites of a
# typed test, which differ only by the type (SUITE/0, SUITE/1), run as one
# test (SUITE/0+1), where no list below names them. Those in LONG
# (comma-separated) run as CTest tests of their own cases: one case each
# (the test SUITE.TEST) or, for an entry SUITE:N, N cases after each other
# in one process (SUITE.TEST+TEST2, the part the cases share written once,
# as in SUITE.TEST/English+German), under the window manager each in a
# process of its own on the shared display (each-case.sh); they start first,
# so that no long suite holds one process past its limit on a loaded
# machine. Those in SHARED run as a CTest test
# for each parameter, SUITE.*/PARAM, whose cases check one start of the
# program one after the other in one process, also under the window manager;
# they start first too. A suite whose name holds "Screen" and a size (as in
# "Screen800x600Full/FitTest") runs on a screen of that size. Suites that
# the regular expression WM_SUITES matches run once more under the window
# manager of WM_LAUNCHER, as the test WM_NAME/<name> of each; those in
# WM_ONLY run there only. Those in COMPOSITOR_ONLY run only in the Wayland
# session of COMPOSITOR_LAUNCHER, with GDK_BACKEND=wayland, and on the
# compositor's desktop shell (VESK_COMPOSITOR_SHELL=desktop) where the
# suite's name holds "DesktopShell". A name in LONG,
# SHARED, WM_ONLY or COMPOSITOR_ONLY that is no suite of PROGRAM, a LONG
# entry whose count is no number above zero, a SHARED suite whose cases
# have no parameter, or a WM_SUITES that matches none, fails the listing:
# the suite would run the wrong way unseen. A test whose cases passed but
# some skipped shows as skipped (report-skips.sh), one that failed as
# failed.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
endif()
# Suite lines start at the line's beginning and end in a point; the test
# lines under them are indented, and the listing may add a comment (type or
# value parameter) after either.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
# The long suites, and how many of each one's cases run in one process.
set(long "")
set(malformed "")
string(REPLACE "," ";" long_entries "${LONG}")
foreach(entry IN LISTS long_entries)
  if(entry MATCHES "^(.*):([^:]*)$")
    set(name "${CMAKE_MATCH_1}")
    set(count "${CMAKE_MATCH_2}")
  else()
    set(name "${entry}")
    set(count 1)
  endif()
  if(NOT count MATCHES "^[1-9][0-9]*$")
    string(APPEND malformed "\n  LONG gives ${name} ${count} cases to a test, which is no number above zero")
  endif()
  list(APPEND long "${name}")
  set("batch_${name}" "${count}")
endforeach()
if(NOT malformed STREQUAL "")
  message(FATAL_ERROR "${PROGRAM}:${malformed}")
endif()
string(REPLACE "," ";" wm_only "${WM_ONLY}")
string(REPLACE "," ";" compositor_only "${COMPOSITOR_ONLY}")
string(REPLACE "," ";" shared "${SHARED}")
set(script "")
# One test: its name, its suite, the filter of the tests it runs and the
# launchers before the program. Its time limit only ends a test that has
# hung past its own waits: the longest run a few minutes on a quiet machine
# and several times that beside other work.
function(add_suite_test name suite filter launchers)
  set(environment "${ENVIRONMENT}")
  if(suite MATCHES "Screen([0-9]+x[0-9]+)")
    string(APPEND environment ";VESK_SCREEN=${CMAKE_MATCH_1}")
  endif()
  if(suite IN_LIST compositor_only)
    string(APPEND environment ";GDK_BACKEND=wayland")
    if(suite MATCHES "DesktopShell")
      string(APPEND environment ";VESK_COMPOSITOR_SHELL=desktop")
    endif()
  endif()
  set(command "")
  foreach(launcher IN LISTS launchers ITEMS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/report-skips.sh")
    string(APPEND command "\"${launcher}\" ")
  endforeach()
  string(APPEND script
    "add_test([==[${name}]==] ${command}\"${PROGRAM}\" [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIRECTORY}\""
    " ENVIRONMENT \"${environment}\" TIMEOUT 1800 SKIP_RETURN_CODE 77")
  if(suite IN_LIST long OR suite IN_LIST shared)
    string(APPEND script " COST 1000")
  endif()
  string(APPEND script ")\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()
# One test per suite, or per case or cases of a LONG suite, each once more
# under the window manager where WM_SUITES matches its suite, or only there
# for a suite of WM_ONLY.
function(add_test_with_wm name suite filter)
  if(suite IN_LIST compositor_only)
    add_suite_test("${name}" "${suite}" "${filter}" "${LAUNCHER};${COMPOSITOR_LAUNCHER}")
    set(script "${script}" PARENT_SCOPE)
    return()
  endif()
  if(NOT suite IN_LIST wm_only)
    add_suite_test("${name}" "${suite}" "${filter}" "${LAUNCHER}")
  endif()
  if((NOT WM_SUITES STREQUAL "" AND suite MATCHES "${WM_SUITES}") OR suite IN_LIST wm_only)
    # Cases of a long suite that share a test share the display and the
    # window manager there, but each starts a process of its own
    # (each-case.sh).
    set(launchers "${LAUNCHER};${WM_LAUNCHER}")
    if(filter MATCHES ":")
      list(APPEND launchers "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/each-case.sh")
    endif()
    add_suite_test("${WM_NAME}/${name}" "${suite}" "${filter}" "${launchers}")
  endif()
  set(script "${script}" PARENT_SCOPE)
endfunction()
# The cases of a long suite, listed in full, cut into tests of the suite's
# count of cases each.
function(add_batches suite cases)
  set(size "${batch_${suite}}")
  list(LENGTH cases count)
  math(EXPR last "${count} - 1")
  foreach(first RANGE 0 ${last} ${size})
    math(EXPR end "${first} + ${size} - 1")
    if(end GREATER last)
      set(end ${last})
    endif()
    list(GET cases ${first} head)
    # The name the first case gives; each further case adds what follows
    # the part up to a "/" that it shares with the first.
    set(name "${suite}.${head}")
    set(filter "${suite}.${head}")
    if(end GREATER first)
      math(EXPR second "${first} + 1")
      foreach(index RANGE ${second} ${end})
        list(GET cases ${index} case)
        string(APPEND filter ":${suite}.${case}")
        set(shared "")
        string(LENGTH "${head}" head_length)
        foreach(at RANGE 1 ${head_length})
          string(SUBSTRING "${head}" 0 ${at} prefix)
          string(SUBSTRING "${case}" 0 ${at} other)
          if(NOT prefix STREQUAL other)
            break()
          endif()
          if(prefix MATCHES "/$")
            set(shared "${prefix}")
          endif()
        endforeach()
        string(LENGTH "${shared}" shared_length)
        string(SUBSTRING "${case}" ${shared_length} -1 rest)
        string(APPEND name "+${rest}")
      endforeach()
    endif()
    add_test_with_wm("${name}" "${suite}" "${filter}")
  endforeach()
  set(script "${script}" PARENT_SCOPE)
endfunction()
# The cases of a shared suite, TEST/PARAM, as a test for each parameter, in
# the order the parameters first come.
function(add_shared suite cases)
  set(params "")
  foreach(case IN LISTS cases)
    if(case MATCHES "/([^/]+)$")
      list(APPEND params "${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "${PROGRAM}:\n  SHARED names ${suite}, whose case ${case} has no parameter")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES params)
  foreach(param IN LISTS params)
    add_test_with_wm("${suite}.*/${param}" "${suite}" "${suite}.*/${param}")
  endforeach()
  set(script "${script}" PARENT_SCOPE)
endfunction()
# The suites of one typed test (BASE/0, BASE/1, ... for each type), listed
# one after the other, as one test: BASE/0+1.
function(add_typed base types)
  list(GET types 0 first)
  set(name "${base}/${first}")
  set(filter "")
  foreach(type IN LISTS types)
    if(NOT filter STREQUAL "")
      string(APPEND name "+${type}")
      string(APPEND filter ":")
    endif()
    string(APPEND filter "${base}/${type}.*")
  endforeach()
  add_test_with_wm("${name}" "${base}/${first}" "${filter}")
  set(script "${script}" PARENT_SCOPE)
endfunction()
set(suite "")
set(suites "")
set(cases "")
set(typed_base "")
set(types "")
foreach(line IN LISTS lines ITEMS "")
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( |$)" OR line STREQUAL "")
    set(next "${CMAKE_MATCH_1}")
    if(suite IN_LIST long AND NOT cases STREQUAL "")
      add_batches("${suite}" "${cases}")
    elseif(suite IN_LIST shared AND NOT cases STREQUAL "")
      add_shared("${suite}" "${cases}")
    endif()
    set(cases "")
    # A suite of a typed test that runs no other way than by itself.
    set(base "")
    if(line MATCHES "# TypeParam = " AND next MATCHES "^(.+)/([^/]+)$")
      set(base "${CMAKE_MATCH_1}")
      set(type "${CMAKE_MATCH_2}")
      if(next IN_LIST long OR next IN_LIST shared OR next IN_LIST wm_only
         OR (NOT WM_SUITES STREQUAL "" AND next MATCHES "${WM_SUITES}"))
        set(base "")
      endif()
    endif()
    if(NOT typed_base STREQUAL "" AND NOT base STREQUAL typed_base)
      add_typed("${typed_base}" "${types}")
      set(types "")
    endif()
    set(typed_base "${base}")
    if(line STREQUAL "")
      continue()
    endif()
    set(suite "${next}")
    list(APPEND suites "${suite}")
    if(NOT base STREQUAL "")
      list(APPEND types "${type}")
    elseif(NOT suite IN_LIST long AND NOT suite IN_LIST shared)
      add_test_with_wm("${suite}" "${suite}" "${suite}.*")
    endif()
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)( |$)" AND (suite IN_LIST long OR suite IN_LIST shared))
    list(APPEND cases "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests listed no suite:\n${listing}")
endif()
# Named by the keywords of vesk_suite_tests, where they are written.
set(unknown "")
set(keywords LONG SHARED WINDOW_MANAGER_ONLY COMPOSITOR_ONLY)
set(named long shared wm_only compositor_only)
foreach(keyword list IN ZIP_LISTS keywords named)
  foreach(name IN LISTS ${list})
    if(NOT name IN_LIST suites)
      string(APPEND unknown "\n  ${keyword} names ${name}, which is no suite of the program")
    endif()
  endforeach()
endforeach()
if(NOT WM_SUITES STREQUAL "")
  set(matched FALSE)
  foreach(name IN LISTS suites)
    if(name MATCHES "${WM_SUITES}")
      set(matched TRUE)
    endif()
  endforeach()
  if(NOT matched)
    string(APPEND unknown "\n  WINDOW_MANAGER ${WM_NAME} takes ${WM_SUITES}, which matches no suite of the program")
  endif()
endif()
if(NOT unknown STREQUAL "")
  message(FATAL_ERROR "${PROGRAM}:${unknown}")
endif()
file(WRITE "${OUTPUT}" "${script}")
