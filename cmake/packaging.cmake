# Installs the programs with a window the way a Linux desktop finds them (a menu entry, an icon and the
# software-centre metadata beside each binary), each with its manual page, and the package's
# licence and changelog, and packs exactly that into a Debian package with `cpack -G DEB`. The
# binaries link Qt and QCustomPlot from the system's packages.
include(GNUInstallDirs)

# Debian keeps manual pages and changelogs compressed by `gzip -9n`: no name or time stamp
# inside, so that the package comes out the same at every build. Made when CMake configures,
# and again whenever the source changes.
function(waveguides_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(gzipped ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/gzipped)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    execute_process(COMMAND gzip -9n --stdout ${source} OUTPUT_FILE ${gzipped} COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${gzipped} DESTINATION ${destination} COMPONENT programs)
endfunction()

# A program with its manual page, man/PROGRAM.1, in section 1: what every program gets, with a
# window or without.
function(waveguides_install_program program)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
    waveguides_install_gzipped(${PROJECT_SOURCE_DIR}/man/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The programs with a window: each also has a menu entry, an icon and software-centre metadata.
set(WAVEGUIDES_DESKTOP_PROGRAMS circguide coaxrect linecalc)
# One reverse-DNS id a program names its desktop entry, its icon and its metadata by.
set(WAVEGUIDES_ID_PREFIX org.waveguides)

foreach(program IN LISTS WAVEGUIDES_DESKTOP_PROGRAMS)
    waveguides_install_program(${program})
    set(data ${PROJECT_SOURCE_DIR}/desktop/${WAVEGUIDES_ID_PREFIX}.${program})
    install(FILES ${data}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT programs)
    install(FILES ${data}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            COMPONENT programs)
    install(FILES ${data}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT programs)
endforeach()
# The same sweeps from the command line.
waveguides_install_program(waveguide-sweep)

# The licence and the history, where Debian looks for them (the copyright file in its
# machine-readable form).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT programs)
waveguides_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})

# What lintian is to overlook in the package, each with its reason; for the package only, not for
# an install under a prefix.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME waveguides COMPONENT lintian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME waveguides)
set(CPACK_PACKAGE_CONTACT "Waveguide calculators team <waveguides@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Loss and phase calculators for waveguide and coaxial line sections")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop calculators for microwave engineers: circguide for a length of
circular waveguide, coaxrect for a coaxial line and a rectangular waveguide
side by side. Given the dimensions of a line, the length of a section and the
operating band, each sweeps the band and shows the amplitude transfer
coefficient due to the loss in the metal walls and the phase across the
section, as charts and as lists of numbers. linecalc designs coaxial lines
and waveguides of real fillings and metals with exact constants: impedance,
losses, modes and dimensions, live as they are typed. waveguide-sweep runs
the same sweeps from the command line, for scripts and circuit simulators.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found from the binaries: the fonts the windows are laid out for, the proportional sans
# font with every glyph the programs draw (Liberation has no superscript digits, and on a
# system of Liberation alone "sans-serif" is its monospaced face), the platform plugins Qt
# loads at run time to open a window at all, and Qt's own texts in Russian.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins, qt6-translations-l10n")
# The C library's Russian wording of the reasons a save fails, where the system has a
# Russian locale.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libc-l10n")
set(CPACK_STRIP_FILES ON)
# Only the programs, their desktop files and lintian's overrides, whatever else may one day get an
# install rule.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};programs;/;${CMAKE_BINARY_DIR};${PROJECT_NAME};lintian;/")
# cpack packs the programs as built instead of first building everything, tests and benchmarks
# included; so the packaging test, run beside the others, never rebuilds what they are running.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
