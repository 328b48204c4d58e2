# The Windows program's resources, compiled in by windres: the icon, made at build time from the
# icon's master at the sizes Windows shows (scaled as in cmake/icon.cmake; icoutils packs them as
# 32-bit images, the largest stored as PNG), the version block and the application manifest.
enable_language(RC)

set(PARTICLES_PUBLISHER "The Particles developers")
set(PARTICLES_DESCRIPTION "Particles: an animated cloud of glowing particles")
# The licence's own copyright line, so that the two never disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE PARTICLES_COPYRIGHT REGEX "^Copyright" LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
# Windows versions have four numbers; the project may name fewer.
set(version_numbers)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND version_numbers 0)
  else()
    list(APPEND version_numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_numbers "." PARTICLES_VERSION_FULL)
list(JOIN version_numbers "," PARTICLES_VERSION_COMMAS)

find_program(PARTICLES_ICOTOOL icotool REQUIRED)
set(PARTICLES_ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/particles.ico)
set(icon_folder ${CMAKE_CURRENT_BINARY_DIR}/windows-icon)
file(MAKE_DIRECTORY ${icon_folder})
set(icon_images)
set(icon_arguments)
foreach(size 16 24 32 48 64 256)
  particles_scaled_icon(${size} ${icon_folder}/${size}.png)
  list(APPEND icon_images ${icon_folder}/${size}.png)
  if(size EQUAL 256)
    list(APPEND icon_arguments -r ${icon_folder}/${size}.png)
  else()
    list(APPEND icon_arguments ${icon_folder}/${size}.png)
  endif()
endforeach()
add_custom_command(OUTPUT ${PARTICLES_ICON_FILE}
  COMMAND ${PARTICLES_ICOTOOL} -c -b 32 -o ${PARTICLES_ICON_FILE} ${icon_arguments}
  DEPENDS ${icon_images}
  COMMENT "Making the Windows icon from assets/particles.png")
# One target makes it, so that the two programs that take it never make it at once.
add_custom_target(particles_icon DEPENDS ${PARTICLES_ICON_FILE})

set(PARTICLES_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/particles.exe.manifest)
configure_file(assets/particles.exe.manifest.in ${PARTICLES_MANIFEST_FILE} @ONLY)
set(resource_script ${CMAKE_CURRENT_BINARY_DIR}/particles.rc)
configure_file(assets/particles.rc.in ${resource_script} @ONLY)
# windres does not report the files the script pulls in: without this a changed icon would not
# be compiled in again.
set_source_files_properties(${resource_script} PROPERTIES
  OBJECT_DEPENDS "${PARTICLES_ICON_FILE};${PARTICLES_MANIFEST_FILE}")
foreach(program particles particles_under_test)
  target_sources(${program} PRIVATE ${resource_script})
  add_dependencies(${program} particles_icon)
endforeach()
