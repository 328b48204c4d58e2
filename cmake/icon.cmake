# The icon: one master image, assets/particles.png (256 x 256, made by tools/make_particles_icon
# and committed), scaled with ImageMagick at build time to every size the program and its
# installation need.
find_program(PARTICLES_CONVERT convert REQUIRED)
set(PARTICLES_ICON_MASTER ${PROJECT_SOURCE_DIR}/assets/particles.png)
# The window's own icon, built into the program: the size task switchers and title bars show.
set(PARTICLES_WINDOW_ICON_SIZE 64)

# particles_scaled_icon(SIZE OUTPUT): OUTPUT is the master as a SIZE x SIZE RGBA PNG, without the
# time chunks ImageMagick would add, so that a rebuild gives the same file.
function(particles_scaled_icon size output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${PARTICLES_CONVERT} ${PARTICLES_ICON_MASTER} -resize ${size}x${size} -strip
            -define png:exclude-chunks=date,time PNG32:${output}
    DEPENDS ${PARTICLES_ICON_MASTER}
    VERBATIM)
endfunction()

# The window icon's pixels as a header of the program: raw RGBA from ImageMagick, written out as
# a C++ array by cmake/embed_icon.cmake.
set(PARTICLES_WINDOW_ICON_HEADER ${PROJECT_BINARY_DIR}/generated/app/program_icon_pixels.h)
add_custom_command(OUTPUT ${PARTICLES_WINDOW_ICON_HEADER}
  COMMAND ${PARTICLES_CONVERT} ${PARTICLES_ICON_MASTER}
          -resize ${PARTICLES_WINDOW_ICON_SIZE}x${PARTICLES_WINDOW_ICON_SIZE} -depth 8
          RGBA:${PROJECT_BINARY_DIR}/window_icon.rgba
  COMMAND ${CMAKE_COMMAND} -DPIXELS=${PROJECT_BINARY_DIR}/window_icon.rgba
          -DSIZE=${PARTICLES_WINDOW_ICON_SIZE} -DHEADER=${PARTICLES_WINDOW_ICON_HEADER}
          -P ${PROJECT_SOURCE_DIR}/cmake/embed_icon.cmake
  DEPENDS ${PARTICLES_ICON_MASTER} ${PROJECT_SOURCE_DIR}/cmake/embed_icon.cmake
  VERBATIM)
