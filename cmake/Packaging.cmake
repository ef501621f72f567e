# Installation of the programs.
#
#   cmake --install build --prefix ~/.local     (or /usr/local)
#
# Only the three programs go to bin/; the layers, bogenzeit's libraries, the
# tests and the benchmarks stay in the build folder (they are static or
# build-only). data/CMakeLists.txt adds the desktop files, icons, AppStream
# metadata and MIME types.
#
# Still to come, each with its own install rule once it exists:
# - stereon's help pages: ${CMAKE_INSTALL_DATADIR}/stereon/hilfe (bogenzeit's
#   help is compiled into the program and needs none);
# - translations of the programs' texts: ${CMAKE_INSTALL_DATADIR}/stereon/uebersetzungen.

set(installed_programs)
foreach(program stereon bogenzeit stereon-cli)
  if(TARGET ${program})
    list(APPEND installed_programs ${program})
  endif()
endforeach()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
