# The platform layer's backend on Linux: SDL2 for windows, events, OpenGL contexts, message boxes
# and BMP decoding; POSIX for files and termination signals.
find_package(SDL2 REQUIRED)
target_sources(particles_platform PRIVATE
  platform/event_loop.cpp
  platform/sdl/application.cpp
  platform/sdl/form.cpp
  platform/sdl/timer.cpp
  platform/sdl/key_translation.cpp
  platform/sdl/gl_surface.cpp
  platform/sdl/file_reading.cpp
  platform/sdl/bmp_decoding.cpp
  platform/sdl/message_box.cpp
  platform/sdl/termination.cpp)
target_link_libraries(particles_platform PUBLIC SDL2::SDL2)
