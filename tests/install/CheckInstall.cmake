# Installs the build into a fresh prefix and compares what lands there with
# the layout the installation promises: the three programs and, per program,
# its desktop file, AppStream metadata, MIME package and icons (the program's
# and its file type's, scalable and as PNG in each size). Anything missing
# fails, and so does anything more (a static library, a test, a benchmark).
# Then the pieces must fit: every desktop file starts an installed program,
# names an installed icon and only MIME types that an installed package
# declares, update-mime-database takes the packages, and the installed
# stereon-cli runs.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<fresh folder> -DPNG_SIZES=<16,24,...>
#         -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(expected bin/stereon bin/bogenzeit bin/stereon-cli)
string(REPLACE "," ";" png_sizes "${PNG_SIZES}")
foreach(entry stereon:Stereon bogenzeit:Bogenzeit)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 name)
  set(id io.github.stereon.${name})
  set(icons share/icons/hicolor)
  list(APPEND expected
       share/applications/${id}.desktop
       share/metainfo/${id}.metainfo.xml
       share/mime/packages/${program}.xml
       ${icons}/scalable/apps/${program}.svg
       ${icons}/scalable/mimetypes/application-x-${program}.svg)
  foreach(size IN LISTS png_sizes)
    list(APPEND expected
         ${icons}/${size}x${size}/apps/${program}.png
         ${icons}/${size}x${size}/mimetypes/application-x-${program}.png)
  endforeach()
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "Install layout differs.\nMissing:\n  ${missing}\nNot expected:\n  ${extra}")
endif()

# Reads the value of KEY from a desktop file's main group.
function(desktop_value file key out)
  file(STRINGS "${file}" lines REGEX "^${key}=")
  if(NOT lines)
    message(FATAL_ERROR "${file}: no ${key}=")
  endif()
  list(GET lines 0 line)
  string(REGEX REPLACE "^${key}=" "" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(GLOB mime_packages "${PREFIX}/share/mime/packages/*.xml")
set(declared_types)
foreach(package IN LISTS mime_packages)
  file(READ "${package}" xml)
  string(REGEX MATCHALL "<mime-type type=\"[^\"]+\"" types "${xml}")
  foreach(type IN LISTS types)
    string(REGEX REPLACE "^<mime-type type=\"|\"$" "" type "${type}")
    list(APPEND declared_types "${type}")
  endforeach()
endforeach()

file(GLOB desktop_files "${PREFIX}/share/applications/*.desktop")
foreach(desktop IN LISTS desktop_files)
  desktop_value("${desktop}" Exec exec)
  string(REGEX REPLACE " .*" "" program "${exec}")
  if(NOT EXISTS "${PREFIX}/bin/${program}")
    message(FATAL_ERROR "${desktop}: Exec=${exec} names no installed program")
  endif()
  desktop_value("${desktop}" Icon icon)
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg")
    message(FATAL_ERROR "${desktop}: Icon=${icon} is not installed")
  endif()
  desktop_value("${desktop}" MimeType mime_types)
  string(REGEX REPLACE ";$" "" mime_types "${mime_types}")
  foreach(type IN LISTS mime_types)
    if(NOT type IN_LIST declared_types)
      message(FATAL_ERROR "${desktop}: MIME type ${type} is declared by no installed package")
    endif()
  endforeach()
endforeach()

# The MIME packages compile without a complaint, as the desktop's own tool
# reads them after an installation (it writes its caches beside them).
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)
# Otherwise it notes that the prefix is not among the data folders.
set(ENV{XDG_DATA_DIRS} "${PREFIX}/share")
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "update-mime-database: exit ${status}\n${output}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
foreach(glob "application/x-stereon:*.orx" "application/x-bogenzeit:*.kur")
  string(FIND "${globs}" "${glob}" at)
  if(at LESS 0)
    message(FATAL_ERROR "update-mime-database did not take ${glob}")
  endif()
endforeach()

# The installed program runs from its new place: without arguments it
# explains its use and ends with status 2 (a wrong call).
execute_process(COMMAND "${PREFIX}/bin/stereon-cli"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 2 OR NOT output MATCHES "stereon-cli liste")
  message(FATAL_ERROR "Installed stereon-cli: exit ${status}\n${output}")
endif()
list(JOIN installed "\n  " listing)
message("Installed into ${PREFIX}:\n  ${listing}")
