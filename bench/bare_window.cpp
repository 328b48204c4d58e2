// The yardstick for start-up time and memory: a bare SDL2 window of the same size with an OpenGL
// context of the same format, presenting one frame with one textured, additively blended quad
// (so that Mesa builds the same kind of drawing pipeline as the program), then waiting for events
// until closed.
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int TextureSize = 64;

void DrawOneTexturedQuad() {
  const std::vector<unsigned char> texels(TextureSize * TextureSize * 3, 0x80);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, TextureSize, TextureSize, 0, GL_RGB, GL_UNSIGNED_BYTE,
               texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glColor4f(1.0f, 0.5f, 0.5f, 1.0f);
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2d(1, 1);
  glVertex3f(0.5f, 0.5f, 0);
  glTexCoord2d(0, 1);
  glVertex3f(-0.5f, 0.5f, 0);
  glTexCoord2d(1, 0);
  glVertex3f(0.5f, -0.5f, 0);
  glTexCoord2d(0, 0);
  glVertex3f(-0.5f, -0.5f, 0);
  glEnd();
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("", 110, 46, 640, 480, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawOneTexturedQuad();
  glFlush();
  SDL_GL_SwapWindow(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
