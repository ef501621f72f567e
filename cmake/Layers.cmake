# A layer is a folder of sources that becomes the static library stereon_<name>.
# Files are globbed so that adding a unit needs no edit here.
# The arguments are what the layer's own sources use, nothing more: a layer that
# starts to need a higher layer or another Qt module fails to build until the
# dependency is written here (and tests/layers checks that it points downwards).
# A lower layer whose folder holds no code yet is skipped.
function(stereon_layer name)
  set(dir ${CMAKE_SOURCE_DIR}/${name})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB cpps CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT cpps)
    return()
  endif()
  add_library(stereon_${name} STATIC ${sources})
  target_include_directories(stereon_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set(deps)
  foreach(dep ${ARGN})
    if(TARGET ${dep} OR dep MATCHES "::")
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(stereon_${name} PUBLIC ${deps})
endfunction()

# Tests of one layer: every *.cpp in tests/<name>/ goes into one GoogleTest
# program test_<name>, linked against the layer and any lower layer the tests
# include themselves.
function(stereon_gtest name)
  file(GLOB cpps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT cpps)
    return()
  endif()
  add_executable(test_${name} ${cpps})
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Widget tests: every *.cpp in tests/<name>/qt/ is one QtTest program.
function(stereon_qtest name)
  file(GLOB cpps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/qt/*.cpp)
  foreach(cpp ${cpps})
    get_filename_component(base ${cpp} NAME_WE)
    add_executable(${base} ${cpp})
    target_link_libraries(${base} PRIVATE ${ARGN} Qt6::Test)
    target_include_directories(${base} PRIVATE ${CMAKE_SOURCE_DIR})
    add_test(NAME ${base} COMMAND ${base})
    set_tests_properties(${base} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
