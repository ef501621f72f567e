# Runs a validator on every file in DIR that matches GLOB and fails on any
# complaint: a non-zero exit status, or with SILENT any output at all (so that
# a validator's warnings and hints count too).
#   cmake -DTOOL=<validator> -DPACKAGE=<its Debian package> [-DARGS="<arguments>"]
#         -DDIR=<folder> -DGLOB=<pattern> [-DSILENT=ON] -P RunValidator.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT TOOL OR NOT EXISTS "${TOOL}")
  message(FATAL_ERROR "Validator not found; it comes with the Debian package ${PACKAGE} (scripts/setup.sh)")
endif()
file(GLOB files "${DIR}/${GLOB}")
if(NOT files)
  message(FATAL_ERROR "No file ${GLOB} in ${DIR}")
endif()
separate_arguments(args UNIX_COMMAND "${ARGS}")

set(failed)
foreach(file IN LISTS files)
  execute_process(COMMAND "${TOOL}" ${args} "${file}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(STRIP "${output}" output)
  message("${file}: exit ${status}\n${output}")
  if(NOT status EQUAL 0 OR (SILENT AND NOT output STREQUAL ""))
    list(APPEND failed "${file}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Not valid: ${failed}")
endif()
