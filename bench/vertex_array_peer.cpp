// The desktop's peer: an SDL2 program drawing the program's picture the way a user of SDL2 and
// OpenGL 1.1 vertex arrays would, to compare whole programs with (bench/peer_costs.sh). It
// reads the sprite with SDL_LoadBMP, and each frame fills one client-side array with the 1000
// quads as triangles and draws it with one glDrawArrays. Its particles are the program's own,
// seeded and stepped by the engine, so that frame N of each shows the same cloud.
#include <GL/glu.h>
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <vector>

#include "bench/quad_array.h"
#include "engine/engine_state.h"
#include "engine/frame_pass.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

GLuint LoadSprite(const char* file) {
  SDL_Surface* loaded = SDL_LoadBMP(file);
  SDL_Surface* rgb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgb->pitch / 3);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, rgb->w, rgb->h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb->pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SDL_FreeSurface(rgb);
  return texture;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "peer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("", 110, 46, Width, Height, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "peer: %s\n", SDL_GetError());
    return 1;
  }
  const GLuint sprite = LoadSprite("particle.bmp");
  if (sprite == 0) {
    std::fprintf(stderr, "peer: particle.bmp: %s\n", SDL_GetError());
    return 1;
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glClearColor(0, 0, 0, 1);
  glViewport(0, 0, Width, Height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(Width) / Height, 0.1, 200.0);
  glMatrixMode(GL_MODELVIEW);
  SeedParticlePool();

  std::vector<QuadVertex> vertices;
  FillQuadArray(vertices);
  PointArraysAt(vertices);
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
    }
    FillQuadArray(vertices);
    for (Particle& particle : ParticlePool) AdvanceParticle(particle);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    SDL_GL_SwapWindow(window);
  }
}
