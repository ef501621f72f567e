# Runs the include checker on the fixture tree beside this file and expects it
# to fail with exactly the violations planted there: each one found at its
# line, none of the allowed includes reported, the tolerated one kept quiet and
# the stale tolerance reported.
#   cmake -DCHECKER=<CheckIncludes.cmake> -DQT_INCLUDE_ROOT=<dir> -P CheckFixture.cmake

cmake_minimum_required(VERSION 3.25)

set(fixture "${CMAKE_CURRENT_LIST_DIR}/fixture")
set(expected
  "bench/stereon/Lauf.cpp:4: bench-no-windows: includes \"app/Fenster.h\""
  "bench/stereon/Lauf.cpp:5: no-qt-widgets: includes <QWidget>"
  "curves/Modell.cpp:3: curve-model-no-gui: includes <QPainter>"
  "curves/Modell.cpp:4: layer-order: includes \"curves/fenster/Form.h\""
  "curves/Modell.cpp:5: separate-programs: includes \"kernel/Vektor.h\""
  "curves/fenster/Form.cpp:3: separate-programs: includes \"scene/Szene.h\""
  "dialogs/Dialog.cpp:3: layer-order: includes \"app/Fenster.h\""
  "document/Fenster.cpp:2: qt-core-only: includes <QWidget>"
  "document/Fenster.cpp:3: qt-core-only: includes <QtGui/QColor>"
  "document/Fenster.cpp:4: layer-order: includes \"persistence/Datei.h\""
  "elements/Element.h: qt-core-only: listed in ${fixture}/known_violations.txt but no longer found"
  "kernel/Falsch.h:7: layer-order: includes \"scene/Szene.h\""
  "kernel/Relativ.cpp:2: layer-order: includes \"../scene/Szene.h\""
  "persistence/Datei.cpp:3: no-qt-widgets: includes <QPrinter>"
  "persistence/Datei.cpp:4: layer-order: includes \"scene/Szene.h\""
  "scene/Szene.h:4: layer-order: includes \"tests/Hilfe.h\""
  "scene/Szene.h:6: separate-programs: includes \"curves/Kurve.h\""
  "tools/Werkzeug.cpp:3: no-qt-widgets: includes <QWidget>"
  "tools/Werkzeug.cpp:4: layer-order: includes \"app/Fenster.h\""
)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -DQT_INCLUDE_ROOT=${QT_INCLUDE_ROOT}
          -DKNOWN_VIOLATIONS=${fixture}/known_violations.txt -P ${CHECKER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")

set(problems)
if(result EQUAL 0)
  list(APPEND problems "the checker passed a tree with wrong includes")
endif()

# Violation lines start with a file name and a rule; keep the part before the
# explanation so the wording of the reasons may change.
string(REPLACE ";" "," err "${err}")
string(REPLACE "\n" ";" err_lines "${err}")
set(reported)
foreach(line IN LISTS err_lines)
  if(line MATCHES "^([^ :]+(:[0-9]+)?: [a-z-]+: (includes [^ ,]+|listed in .* no longer found))")
    list(APPEND reported "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(line IN LISTS expected)
  if(NOT line IN_LIST reported)
    list(APPEND problems "not reported: ${line}")
  endif()
endforeach()
foreach(line IN LISTS reported)
  if(NOT line IN_LIST expected)
    list(APPEND problems "reported though allowed: ${line}")
  endif()
endforeach()
if(NOT out MATCHES "known, listed in [^\n]*: curves/Bild.h:2: curve-model-no-gui")
  list(APPEND problems "the tolerated violation in curves/Bild.h was not named as known")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The include checker went wrong on its fixture:\n  ${text}")
endif()
