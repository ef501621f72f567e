# Installation of the programs and the Debian package built from it.
#
#   cmake --install build --prefix ~/.local     (or /usr/local)
#   cd build && cpack -G DEB
#
# Only the three programs go to bin/; the layers, bogenzeit's libraries, the
# tests and the benchmarks stay in the build folder (they are static or
# build-only). data/CMakeLists.txt adds the desktop files, icons, AppStream
# metadata and MIME types.
#
# Help pages need no rule: both programs compile their help in (stereon's
# from app/hilfe/). Still to come, with its own install rule once it exists:
# - translations of the programs' texts: ${CMAKE_INSTALL_DATADIR}/stereon/uebersetzungen.

set(installed_programs)
foreach(program stereon bogenzeit stereon-cli)
  if(TARGET ${program})
    list(APPEND installed_programs ${program})
  endif()
endforeach()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(STEREON_PACKAGE_MAINTAINER "Stereon-Team <stereon@example.org>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")

set(CPACK_PACKAGE_NAME stereon)
set(CPACK_PACKAGE_VENDOR "Stereon-Team")
set(CPACK_PACKAGE_CONTACT "${STEREON_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Raumgeometrie und Kurven für die Schule / solid geometry and curves")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STEREON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description follows the summary line, German first, since the
# programs speak German. A line with a lone "." is an empty line in a Debian
# description.
set(CPACK_PACKAGE_DESCRIPTION
"Stereon ist ein Programm für die analytische Geometrie des Raumes: Punkte,
Vektoren, Strecken, Geraden, Dreiecke, Pyramiden und Ebenen werden eingegeben
oder konstruiert, gespiegelt, gestreckt, projiziert und gemessen und in einer
drehbaren räumlichen Zeichnung dargestellt (Dateien *.orx). Bogenzeit zeigt
Parabeln und Kurven dritten und vierten Grades durch angeklickte Punkte, mit
Ableitungen, Tangente und Krümmungskreis (Dateien *.kur). stereon-cli listet,
exportiert und ändert Stereon-Dokumente auf der Kommandozeile.
.
Stereon does analytic geometry in space: points, vectors, segments, lines,
triangles, pyramids and planes are entered or constructed, mapped and measured
and shown in a rotatable 3D drawing. Bogenzeit draws polynomial curves through
clicked points with derivatives, tangent and circle of curvature. Both
programs are in German.")
# dpkg-shlibdeps finds the Qt 6 libraries the programs link; Qt's own German
# texts (buttons, standard dialogs) come from a package that nothing links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
