# Checks the #include lines of every source file against the layer order.
# Run as a script:
#   cmake -DSOURCE_DIR=<tree> -DQT_INCLUDE_ROOT=<folder holding QtCore, QtGui, ...>
#         [-DKNOWN_VIOLATIONS=<file>] -P CheckIncludes.cmake
# Prints one line per violation, "<file>:<line>: <rule>: <why>", and fails if
# there is any. KNOWN_VIOLATIONS lists "<file> <rule>" pairs that are known and
# tolerated for now; an entry that no longer occurs fails as well, so the list
# only shrinks.
#
# Rules:
#   layer-order        a stereon file includes project headers of its own layer or
#                      lower ones only (kernel < elements < document < persistence
#                      < scene < tools < dialogs < app); the curve model does not
#                      include its window; nothing includes tests/ or bench/.
#   separate-programs  stereon and bogenzeit (curves/) share no code.
#   qt-core-only       kernel/, elements/, document/ use Qt Core and no other module.
#   curve-model-no-gui the curve model (curves/ without fenster/ and the program's
#                      main.cpp) uses Qt Core and no other module.
#   no-qt-widgets      persistence/, scene/, tools/ and bench/ use no module that
#                      needs Qt Widgets.
#   bench-no-windows   bench/ includes none of the window layers.
# tests/ is not checked: tests may include anything.
#
# Which module a Qt header belongs to is found by looking it up in the module
# folders under QT_INCLUDE_ROOT, so every Qt header is covered.

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR QT_INCLUDE_ROOT)
  if(NOT DEFINED ${var} OR NOT IS_DIRECTORY "${${var}}")
    message(FATAL_ERROR "CheckIncludes: ${var} must name a folder (got '${${var}}')")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${QT_INCLUDE_ROOT}/QtCore")
  message(FATAL_ERROR "CheckIncludes: no QtCore folder under ${QT_INCLUDE_ROOT}")
endif()
cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE)
string(REGEX REPLACE "/$" "" SOURCE_DIR "${SOURCE_DIR}")

set(stereon_layers kernel elements document persistence scene tools dialogs app)
set(core_only_layers kernel elements document)
set(window_layers dialogs app)
set(scanned_folders ${stereon_layers} curves bench)

# Modules that pull in Qt Widgets (the printer classes come with their dialogs).
set(widget_module_regex "^Qt(Widgets|PrintSupport|SvgWidgets|OpenGLWidgets)$")

file(GLOB qt_modules LIST_DIRECTORIES true RELATIVE "${QT_INCLUDE_ROOT}" "${QT_INCLUDE_ROOT}/Qt*")
set(qt_module_dirs)
foreach(module IN LISTS qt_modules)
  if(IS_DIRECTORY "${QT_INCLUDE_ROOT}/${module}")
    list(APPEND qt_module_dirs ${module})
  endif()
endforeach()

# Sets <out> to the Qt module folder holding <header> ("QtGui"), or to "" when
# it is no Qt header. Accepts "QPainter", "qpainter.h" and "QtGui/QPainter".
function(qt_module_of header out)
  if(DEFINED "qt_module_cache_${header}")
    set(${out} "${qt_module_cache_${header}}" PARENT_SCOPE)
    return()
  endif()
  set(found "")
  if(header MATCHES "^(Qt[A-Za-z]+)/" AND CMAKE_MATCH_1 IN_LIST qt_module_dirs)
    set(found ${CMAKE_MATCH_1})
  else()
    foreach(module IN LISTS qt_module_dirs)
      if(EXISTS "${QT_INCLUDE_ROOT}/${module}/${header}"
         AND NOT IS_DIRECTORY "${QT_INCLUDE_ROOT}/${module}/${header}")
        set(found ${module})
        break()
      endif()
    endforeach()
  endif()
  set("qt_module_cache_${header}" "${found}" PARENT_SCOPE)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The zone a path of the tree belongs to: a stereon layer name, "curves-model",
# "curves-window", "tests", "bench", or "" for anything else. The program entry
# curves/main.cpp builds the window and belongs with it.
function(zone_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top IN_LIST stereon_layers OR top STREQUAL "tests" OR top STREQUAL "bench")
    set(${out} ${top} PARENT_SCOPE)
  elseif(top STREQUAL "curves")
    if(path MATCHES "^curves/fenster/" OR path STREQUAL "curves/main.cpp")
      set(${out} curves-window PARENT_SCOPE)
    else()
      set(${out} curves-model PARENT_SCOPE)
    endif()
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(folder_text zone out)
  if(zone STREQUAL "curves-model")
    set(${out} "the curve model (curves/)" PARENT_SCOPE)
  elseif(zone STREQUAL "curves-window")
    set(${out} "the curve window (curves/fenster/)" PARENT_SCOPE)
  else()
    set(${out} "${zone}/" PARENT_SCOPE)
  endif()
endfunction()

# Sets <rule> and <why> for a project header in zone <to> included from zone
# <from>; both stay empty when the include is allowed.
function(project_include_rule from to out_rule out_why)
  set(rule "")
  set(why "")
  folder_text(${from} from_text)
  folder_text(${to} to_text)
  set(from_stereon FALSE)
  set(to_stereon FALSE)
  if(from IN_LIST stereon_layers)
    set(from_stereon TRUE)
  endif()
  if(to IN_LIST stereon_layers)
    set(to_stereon TRUE)
  endif()
  if(from STREQUAL "bench")
    if(to IN_LIST window_layers OR to STREQUAL "curves-window")
      set(rule bench-no-windows)
      set(why "benchmarks must not need the window layers, ${to_text} is one")
    endif()
  elseif(to STREQUAL "tests" OR to STREQUAL "bench")
    set(rule layer-order)
    set(why "${to_text} sits above every layer")
  elseif(from_stereon AND to_stereon)
    list(FIND stereon_layers ${from} from_rank)
    list(FIND stereon_layers ${to} to_rank)
    if(to_rank GREATER from_rank)
      set(rule layer-order)
      set(why "${to_text} is above ${from_text}")
    endif()
  elseif(from_stereon OR to_stereon)
    set(rule separate-programs)
    set(why "stereon and bogenzeit share no code")
  elseif(from STREQUAL "curves-model" AND to STREQUAL "curves-window")
    set(rule layer-order)
    set(why "${to_text} is above ${from_text}")
  endif()
  set(${out_rule} "${rule}" PARENT_SCOPE)
  set(${out_why} "${why}" PARENT_SCOPE)
endfunction()

# Same for a header of Qt module <module>.
function(qt_include_rule from module out_rule out_why)
  set(rule "")
  set(why "")
  folder_text(${from} from_text)
  if(from IN_LIST core_only_layers AND NOT module STREQUAL "QtCore")
    set(rule qt-core-only)
  elseif(from STREQUAL "curves-model" AND NOT module STREQUAL "QtCore")
    set(rule curve-model-no-gui)
  elseif(from MATCHES "^(persistence|scene|tools|bench)$" AND module MATCHES "${widget_module_regex}")
    set(rule no-qt-widgets)
  endif()
  if(rule STREQUAL "no-qt-widgets" AND NOT module STREQUAL "QtWidgets")
    set(why "${from_text} may not use ${module}, which needs QtWidgets")
  elseif(rule)
    set(why "${from_text} may not use ${module}")
  endif()
  set(${out_rule} "${rule}" PARENT_SCOPE)
  set(${out_why} "${why}" PARENT_SCOPE)
endfunction()

# Known violations: "<file> <rule>" per line, "#" starts a comment.
set(known)
if(KNOWN_VIOLATIONS)
  file(STRINGS "${KNOWN_VIOLATIONS}" known_lines)
  foreach(line IN LISTS known_lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([^ \t]+)[ \t]+([a-z-]+)$")
      message(FATAL_ERROR "${KNOWN_VIOLATIONS}: cannot read the entry '${line}'")
    endif()
    list(APPEND known "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  endforeach()
endif()
set(known_seen)

set(files)
foreach(folder IN LISTS scanned_folders)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h"
       "${SOURCE_DIR}/${folder}/*.hpp" "${SOURCE_DIR}/${folder}/*.cc")
  list(APPEND files ${found})
endforeach()
list(SORT files)

set(include_regex "\n[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]+[>\"]")
set(violations 0)
set(checked 0)
foreach(file IN LISTS files)
  math(EXPR checked "${checked} + 1")
  zone_of("${file}" from)
  get_filename_component(file_dir "${SOURCE_DIR}/${file}" DIRECTORY)
  file(READ "${SOURCE_DIR}/${file}" text)
  set(rest "\n${text}")
  set(lines_before 0)
  string(REGEX MATCHALL "${include_regex}" directives "${rest}")
  foreach(directive IN LISTS directives)
    # Line number: newlines before the directive, plus the one that opens it.
    string(FIND "${rest}" "${directive}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(REGEX REPLACE "[^\n]" "" before "${before}")
    string(LENGTH "${before}" newlines)
    math(EXPR lines_before "${lines_before} + ${newlines}")
    math(EXPR line "${lines_before} + 1")
    string(LENGTH "${directive}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    math(EXPR lines_before "${lines_before} + 1")

    string(REGEX REPLACE "^\n[ \t]*#[ \t]*include[ \t]*" "" spelled "${directive}")
    string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" header "${spelled}")

    set(rule "")
    set(why "")
    # A quoted include names a project file: beside the including file, or
    # below the root of the tree.
    set(project_path "")
    if(spelled MATCHES "^\"")
      if(header MATCHES "^\\.\\.?/" OR EXISTS "${file_dir}/${header}")
        set(resolved "${file_dir}/${header}")
        cmake_path(NORMAL_PATH resolved)
        cmake_path(IS_PREFIX SOURCE_DIR "${resolved}" NORMALIZE inside)
        if(inside)
          file(RELATIVE_PATH project_path "${SOURCE_DIR}" "${resolved}")
        endif()
      else()
        set(project_path "${header}")
      endif()
    endif()
    set(to "")
    if(project_path)
      zone_of("${project_path}" to)
    endif()
    if(to)
      project_include_rule(${from} ${to} rule why)
    else()
      qt_module_of("${header}" module)
      if(module)
        qt_include_rule(${from} ${module} rule why)
      endif()
    endif()

    if(rule)
      set(report "${file}:${line}: ${rule}: includes ${spelled}; ${why}")
      if("${file} ${rule}" IN_LIST known)
        list(APPEND known_seen "${file} ${rule}")
        message(STATUS "known, listed in ${KNOWN_VIOLATIONS}: ${report}")
      else()
        math(EXPR violations "${violations} + 1")
        message(NOTICE "${report}")
      endif()
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS known)
  if(NOT entry IN_LIST known_seen)
    string(REPLACE " " ": " entry_text "${entry}")
    math(EXPR violations "${violations} + 1")
    message(NOTICE "${entry_text}: listed in ${KNOWN_VIOLATIONS} but no longer found; remove the entry")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "CheckIncludes: no source files under ${SOURCE_DIR}")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include rule violation(s) in ${checked} files")
endif()
message(STATUS "${checked} files follow the include rules")
