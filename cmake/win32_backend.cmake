# The platform layer's backend on Windows: Win32 windows and messages, GDI for pixel formats and
# BMP decoding, WGL for OpenGL contexts. The program is one statically linked GUI executable.
target_sources(particles_platform PRIVATE
  platform/event_loop.cpp
  platform/win32/application.cpp
  platform/win32/form.cpp
  platform/win32/timer.cpp
  platform/win32/key_translation.cpp
  platform/win32/gl_surface.cpp
  platform/win32/file_reading.cpp
  platform/win32/bmp_decoding.cpp
  platform/win32/message_box.cpp
  platform/win32/error_text.cpp)
target_link_libraries(particles_platform PUBLIC gdi32 user32)
# No MinGW runtime DLLs beside the program: the C, C++ and thread runtimes are linked in.
add_link_options(-static -static-libgcc -static-libstdc++)
