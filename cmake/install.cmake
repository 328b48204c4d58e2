# Installing. The program reads "particle.bmp" from its current folder, so it goes into a folder of
# its own, and the command users type (and the desktop entry starts) is a small launcher that
# runs it in the folder holding the installed sprite. Debian's package puts them where Debian's
# games go (scripts/package.sh); a plain `cmake --install` uses the usual folders.
include(GNUInstallDirs)
set(PARTICLES_COMMAND_DIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where the particles command goes, relative to the prefix")
set(PARTICLES_PROGRAM_DIR "${CMAKE_INSTALL_LIBEXECDIR}/particles" CACHE STRING
    "Where the program itself goes, relative to the prefix")
set(PARTICLES_DATA_DIR "${CMAKE_INSTALL_DATADIR}/particles" CACHE STRING
    "Where its sprite goes, relative to the prefix")
set(PARTICLES_HOMEPAGE "https://particles.example" CACHE STRING
    "The project's home page, for the AppStream metadata")
set(PARTICLES_APP_ID "example.particles.Particles")
set(PARTICLES_DEVELOPER_ID "example.particles")
foreach(dir COMMAND PROGRAM DATA)
  set(PARTICLES_FULL_${dir}_DIR "${CMAKE_INSTALL_PREFIX}/${PARTICLES_${dir}_DIR}")
endforeach()

configure_file(assets/particles.in particles-launcher @ONLY)
configure_file(assets/particles.desktop.in particles.desktop @ONLY)
configure_file(assets/particles.metainfo.xml.in ${PARTICLES_APP_ID}.metainfo.xml @ONLY)
configure_file(assets/particles.6.in particles.6 @ONLY)
# Debian's manual pages and changelogs are compressed, reproducibly (-n: no name, no time).
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT particles.6.gz changelog.gz
  COMMAND ${GZIP} -9nc particles.6 > particles.6.gz
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/assets/changelog > changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/particles.6 ${PROJECT_SOURCE_DIR}/assets/changelog)
add_custom_target(particles_documents ALL DEPENDS particles.6.gz changelog.gz)

install(TARGETS particles RUNTIME DESTINATION ${PARTICLES_PROGRAM_DIR})
install(PROGRAMS ${PROJECT_BINARY_DIR}/particles-launcher DESTINATION ${PARTICLES_COMMAND_DIR}
        RENAME particles)
install(FILES assets/particle.bmp DESTINATION ${PARTICLES_DATA_DIR})
install(FILES ${PROJECT_BINARY_DIR}/particles.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The icon at the sizes desktops look for, each scaled from the master (cmake/icon.cmake).
set(PARTICLES_INSTALLED_ICON_SIZES 16 24 32 48 64 128 256)
foreach(size ${PARTICLES_INSTALLED_ICON_SIZES})
  set(icon ${PROJECT_BINARY_DIR}/particles-${size}.png)
  particles_scaled_icon(${size} ${icon})
  list(APPEND installed_icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME particles.png)
endforeach()
add_custom_target(particles_icons ALL DEPENDS ${installed_icons})
install(FILES ${PROJECT_BINARY_DIR}/${PARTICLES_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/particles.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
