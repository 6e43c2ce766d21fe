# Installs both programs the way a Linux desktop finds them (a menu entry, an icon and the
# software-centre metadata beside each binary) and packs exactly that into a Debian package
# with `cpack -G DEB`. The binaries link Qt and QCustomPlot from the system's packages.
include(GNUInstallDirs)

set(WAVEGUIDES_PROGRAMS circguide coaxrect)
# One reverse-DNS id a program names its desktop entry, its icon and its metadata by.
set(WAVEGUIDES_ID_PREFIX org.waveguides)

install(TARGETS ${WAVEGUIDES_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
foreach(program IN LISTS WAVEGUIDES_PROGRAMS)
    set(data ${PROJECT_SOURCE_DIR}/desktop/${WAVEGUIDES_ID_PREFIX}.${program})
    install(FILES ${data}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT programs)
    install(FILES ${data}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            COMPONENT programs)
    install(FILES ${data}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT programs)
endforeach()

set(CPACK_PACKAGE_NAME waveguides)
set(CPACK_PACKAGE_CONTACT "Waveguide calculators team <waveguides@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Loss and phase calculators for waveguide and coaxial line sections")
set(CPACK_PACKAGE_DESCRIPTION
    "Two desktop calculators for microwave engineers: circguide for a length of
circular waveguide, coaxrect for a coaxial line and a rectangular waveguide
side by side. Given the dimensions of a line, the length of a section and the
operating band, each sweeps the band and shows the amplitude transfer
coefficient due to the loss in the metal walls and the phase across the
section, as charts and as lists of numbers. waveguide-sweep runs the same
sweeps from the command line, for scripts and circuit simulators.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found from the binaries: the fonts the windows are laid out for, and the platform
# plugins Qt loads at run time to open a window at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
# Only the programs and their desktop files, whatever else may one day get an install rule.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};programs;/")
# cpack packs the programs as built instead of first building everything, tests and benchmarks
# included; so the packaging test, run beside the others, never rebuilds what they are running.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
