# tolven_library(NAME [DEPS lib...])
# Builds every .cpp of the folder into the static library NAME and one test
# program per tests/NAME/*_test.cpp. Test sources whose name ends in
# _guitest.cpp run real windows and get the wx test main (run under Xvfb).
function(tolven_library NAME)
  cmake_parse_arguments(TL "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_src)
    add_library(${NAME} STATIC ${_src})
    target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${NAME} PRIVATE ${TOLVEN_WARNINGS})
    target_link_libraries(${NAME} PUBLIC ${TL_DEPS})
    # The toolkit's libraries (app and those above it) share one
    # precompiled header, made by app's; model and protocol are plain C++.
    if(NOT NAME MATCHES "^(model|protocol)$")
      tolven_precompiled(${NAME} gui app)
    endif()
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NAME} INTERFACE ${TL_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TOLVEN_LIBRARIES ${NAME})
endfunction()

# Called from tests/: one executable per test source.
function(tolven_tests NAME)
  set(_dir ${PROJECT_SOURCE_DIR}/tests/${NAME})
  file(GLOB _tests CONFIGURE_DEPENDS ${_dir}/*_test.cpp ${_dir}/*_guitest.cpp)
  file(GLOB _helpers CONFIGURE_DEPENDS ${_dir}/support/*.cpp)
  foreach(_t ${_tests})
    get_filename_component(_base ${_t} NAME_WE)
    set(_exe ${NAME}_${_base})
    add_executable(${_exe} ${_t} ${_helpers})
    target_compile_options(${_exe} PRIVATE ${TOLVEN_WARNINGS})
    target_include_directories(${_exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${_exe} PRIVATE ${NAME} tolven_testsupport GTest::gmock)
    if(_base MATCHES "_guitest$")
      target_link_libraries(${_exe} PRIVATE tolven_guitest_main)
      # Each GUI test on an X display of its own.
      add_test(NAME ${_exe} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/ondisplay $<TARGET_FILE:${_exe}>)
      set_tests_properties(${_exe} PROPERTIES LABELS gui ENVIRONMENT "NO_AT_BRIDGE=1" TIMEOUT 300)
    else()
      target_link_libraries(${_exe} PRIVATE GTest::gtest_main)
      add_test(NAME ${_exe} COMMAND ${_exe})
      set_tests_properties(${_exe} PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endfunction()

# Precompiled headers: the toolkit's headers (and the test framework's) are
# parsed once for each kind of target and that parse is reused by every
# target of the kind, instead of once for each of the program's and the
# tests' seven hundred sources. A kind's host target makes the header; the
# others take it from there (their flags are the host's: the same build
# type and definitions).
set(TOLVEN_PCH_STD <algorithm> <chrono> <functional> <map> <memory> <string> <vector>)
set(TOLVEN_PCH_WX <wx/app.h> <wx/bitmap.h> <wx/button.h> <wx/checkbox.h> <wx/choice.h> <wx/colour.h>
    <wx/combobox.h> <wx/dcclient.h> <wx/dcmemory.h> <wx/dialog.h> <wx/display.h> <wx/event.h> <wx/frame.h>
    <wx/gdicmn.h> <wx/image.h> <wx/listctrl.h> <wx/log.h> <wx/menu.h> <wx/msgdlg.h> <wx/panel.h> <wx/scrolwin.h>
    <wx/settings.h> <wx/sizer.h> <wx/stattext.h> <wx/string.h> <wx/textctrl.h> <wx/timer.h> <wx/toplevel.h>
    <wx/utils.h> <wx/weakref.h> <wx/window.h>)
set(TOLVEN_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# tolven_precompiled(NAME KIND HOST): target NAME of KIND ("gui": the toolkit's
# headers; "guitest": those and the test framework's; "test": the test
# framework's alone) uses the header HOST makes (HOST itself makes it).
function(tolven_precompiled NAME KIND HOST)
  if(NAME STREQUAL HOST)
    if(KIND STREQUAL "gui")
      target_precompile_headers(${NAME} PRIVATE ${TOLVEN_PCH_STD} ${TOLVEN_PCH_WX})
    elseif(KIND STREQUAL "guitest")
      target_precompile_headers(${NAME} PRIVATE ${TOLVEN_PCH_STD} ${TOLVEN_PCH_WX} ${TOLVEN_PCH_TEST})
    else()
      target_precompile_headers(${NAME} PRIVATE ${TOLVEN_PCH_STD} ${TOLVEN_PCH_TEST})
    endif()
  else()
    target_precompile_headers(${NAME} REUSE_FROM ${HOST})
  endif()
endfunction()
