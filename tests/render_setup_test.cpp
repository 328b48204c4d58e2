// The rendering context's creation sequence with each failure point made to happen, the render
// state it leaves, and the projection that follows the window's size, all on real Mesa OpenGL.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "graphics/particle_texture.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "graphics/render_state.h"
#include "platform/application.h"
#include "platform/gl_surface.h"
#include "platform/message_box.h"
#include "platform/test_hooks_on.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/engine_reset.h"
#include "tests/support/environment.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/sprite_folder.h"

namespace {

using namespace testing_support;
using platform::test_hooks::TakenMessage;

// Runs the creation of a rendering context, its render state and its projection on real OpenGL,
// then compares what glGet calls and the taken messages report with expected values. The fixture's
// SetUp makes a test context current, then resets the engine and the OpenGL state, so each test
// starts from known values. The two tests of creation release that context first, so one found
// current afterwards is the work of CreateRenderContext. TestWindow's destructor brings the test
// context back for the OpenGL calls that follow.
void WriteSprite() {
  WriteFile(ParticleImageFile, EncodeBmp(TrueColorBmp(64, 64, [](int, int) { return 0x808080u; })));
}

// Back to OpenGL's defaults for what the render state sets.
void ResetRenderState() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glShadeModel(GL_FLAT);
  // Unlike the other values here, 0.3 is not OpenGL's default of 0. It marks the colour as
  // untouched: one test expects it replaced by 0, 0, 0, 1, the other expects it still there.
  glClearColor(0.3f, 0.3f, 0.3f, 0.3f);
  glBindTexture(GL_TEXTURE_2D, 0);
}

class RenderSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come first: ResetRenderState makes OpenGL calls, which need a current context.
    UseTestContext();
    ResetEngine();
    ResetRenderState();
    platform::test_hooks::StartTakingMessages();
    // The result is dropped on purpose: the call empties the list, so messages from earlier tests
    // are not counted in this one.
    platform::test_hooks::TakenMessages();
  }
  // Needed although the loop over the cases clears the variable itself: a failed ASSERT_EQ leaves
  // that loop early, and the failing step would carry over into the next test.
  void TearDown() override { ClearEnvironment("PARTICLES_FAIL_STEP"); }

  SpriteFolder folder_;
  platform::Application application_;  // no main form yet, as during the program's start-up
};

// One object serves as both arguments of CreateRenderContext, the form and the holder of the
// context.
class TestWindow : public platform::Form, public RenderWindow {
 public:
  TestWindow() : platform::Form(platform::FormPlacement{0, 0, 64, 64, ""}) {}
  // Runs before the Form base is destroyed, so the context is released while its form still
  // exists. The null check skips a window whose context was not made or was already released by
  // the test.
  ~TestWindow() override {
    if (renderContext != nullptr) ReleaseRenderContext(*this);
    UseTestContext();
  }
};

TEST_F(RenderSetupTest, RenderStateIsSetAndThePoolSeeded) {
  WriteSprite();
  RenderWindow window;
  ASSERT_TRUE(PrepareRenderState(window));
  GLint source = 0, destination = 0, shade = 0, bound = 0, perspective = 0, point = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  glGetIntegerv(GL_SHADE_MODEL, &shade);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &perspective);
  glGetIntegerv(GL_POINT_SMOOTH_HINT, &point);
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(source, GL_SRC_ALPHA);
  // With GL_SRC_ALPHA and GL_ONE, colours add up: a source of 0.4 at alpha 0.5 over 0.3 gives 0.4
  // * 0.5 + 0.3 = 0.5.
  EXPECT_EQ(destination, GL_ONE);
  EXPECT_EQ(shade, GL_SMOOTH);
  EXPECT_EQ(static_cast<GLuint>(bound), window.textureName);
  EXPECT_EQ(perspective, GL_NICEST);
  EXPECT_EQ(point, GL_NICEST);
  EXPECT_EQ(clear[0], 0.0f);
  EXPECT_EQ(clear[1], 0.0f);
  EXPECT_EQ(clear[2], 0.0f);
  EXPECT_EQ(clear[3], 1.0f);
  // The first and the last of the 1000 particles stand for the whole pool.
  EXPECT_TRUE(ParticlePool[0].enabled);
  EXPECT_TRUE(ParticlePool[999].enabled);
}

TEST_F(RenderSetupTest, WithoutTheSpriteNothingIsSetAndThePoolStaysUnseeded) {
  RenderWindow window;
  EXPECT_FALSE(PrepareRenderState(window));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_FLOAT_EQ(clear[0], 0.3f);
  // Holds only because SetUp reset the engine: the pool is global and keeps what an earlier test
  // seeded.
  for (const Particle& particle : ParticlePool) EXPECT_FALSE(particle.enabled);
}

// One row of the creation sequence: which steps fail, and the messages in the order shown.
struct CreationCase {
  const char* failingSteps;  // for PARTICLES_FAIL_STEP; "" for none
  bool spritePresent;
  std::vector<TakenMessage> messages;  // caption "" stands for the application's title
  bool contextCurrent;
  // Follows spritePresent, not contextCurrent: the rows with a failed context still expect a
  // seeded pool.
  bool poolSeeded;
};

TEST_F(RenderSetupTest, EachFailurePointReportsItsMessageAndCreationGoesOn) {
  const CreationCase cases[] = {
      {"", true, {}, true, true},
      // Without a context, making none current succeeds: CreateContext's is the one message.
      {"choose",
       true,
       {{"Error", "ChoosePixelFormat failed"}, {"", "CreateContext failed."}},
       false,
       true},
      {"set",
       true,
       {{"Error", "SetPixelFormat failed"}, {"", "CreateContext failed."}},
       false,
       true},
      {"create", true, {{"", "CreateContext failed."}}, false, true},
      // A step asked to fail fails whatever it is given.
      {"create,current",
       true,
       {{"", "CreateContext failed."}, {"", "MakeCurrent failed."}},
       false,
       true},
      {"current", true, {{"", "MakeCurrent failed."}}, false, true},
      {"", false, {{"", "GL initialization failed."}}, true, false},
  };
  for (const CreationCase& creation : cases) {
    const std::string label = std::string("failing: '") + creation.failingSteps + "', sprite " +
                              (creation.spritePresent ? "present" : "missing");
    // The row before may have seeded the pool, which would hide that the row without a sprite
    // leaves it unseeded.
    ResetEngine();
    std::error_code ignored;
    // Removes the sprite of the row before. With the error_code overload, a file that cannot be
    // removed does not throw.
    std::filesystem::remove(ParticleImageFile, ignored);
    if (creation.spritePresent) WriteSprite();
    SetEnvironment("PARTICLES_FAIL_STEP", creation.failingSteps);
    // As in the program, no context is current before creation.
    platform::GLSurface::ReleaseCurrent();
    {
      // The inner block destroys the window before the next row starts, while this row's failing
      // step is still set.
      TestWindow window;
      CreateRenderContext(window, window);
      const std::vector<TakenMessage> shown = platform::test_hooks::TakenMessages();
      // An assertion that stops the test, since the loop below indexes the expected messages by
      // the number shown.
      ASSERT_EQ(shown.size(), creation.messages.size()) << label;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string caption = creation.messages[i].caption.empty()
                                        ? platform::ApplicationTitle()
                                        : creation.messages[i].caption;
        EXPECT_EQ(shown[i].caption, caption) << label;
        EXPECT_EQ(shown[i].text, creation.messages[i].text) << label;
      }
      EXPECT_EQ(platform::GLSurface::CurrentContext() != nullptr, creation.contextCurrent) << label;
      EXPECT_EQ(ParticlePool[0].enabled, creation.poolSeeded) << label;
      window.Show();
      EXPECT_NE(window.Native(), nullptr) << label << ": the window is still shown";
    }
    ClearEnvironment("PARTICLES_FAIL_STEP");
  }
}

TEST_F(RenderSetupTest, ContextIsReleasedAndDeleted) {
  WriteSprite();
  platform::GLSurface::ReleaseCurrent();
  TestWindow window;
  CreateRenderContext(window, window);
  ASSERT_NE(window.renderContext, nullptr);
  EXPECT_EQ(platform::GLSurface::CurrentContext(), window.renderContext);
  ReleaseRenderContext(window);
  EXPECT_EQ(platform::GLSurface::CurrentContext(), nullptr);
  // The null pointer also keeps TestWindow's destructor from releasing the context a second time.
  EXPECT_EQ(window.renderContext, nullptr);
}

// The matrix gluPerspective makes, column by column, for a given aspect ratio.
std::vector<double> Perspective(double aspect) {
  const double pi = std::acos(-1.0);
  const double f = 1.0 / std::tan(45.0 / 2 * pi / 180);
  const double zNear = static_cast<double>(0.1f), zFar = 200.0;
  return {f / aspect,
          0,
          0,
          0,
          0,
          f,
          0,
          0,
          0,
          0,
          (zFar + zNear) / (zNear - zFar),
          -1,
          0,
          0,
          2 * zFar * zNear / (zNear - zFar),
          0};
}

void ExpectMatrix(GLenum which, const std::vector<double>& expected, const std::string& label) {
  GLdouble matrix[16];
  glGetDoublev(which, matrix);
  for (int i = 0; i < 16; ++i) {
    // The tolerance grows with the element, as OpenGL may hold only float precision: at aspect
    // 0.001 the first element is about 2414 and may differ by 0.0024, while elements up to 1 may
    // differ by 1e-6.
    EXPECT_NEAR(matrix[i], expected[i], 1e-6 * std::max(1.0, std::fabs(expected[i])))
        << label << ": element " << i;
  }
}

const std::vector<double> Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST_F(RenderSetupTest, ProjectionFollowsTheClientSize) {
  struct Size {
    int width, height;
    std::vector<int> viewport;
    std::vector<double> projection;
  };
  // A height of 0 counts as 1, which gives the aspect ratio 640 / 1 instead of a division by zero.
  const Size sizes[] = {
      {640, 480, {0, 0, 640, 480}, Perspective(640.0 / 480.0)},
      {640, 0, {0, 0, 640, 1}, Perspective(640.0)},
      {1, 1000, {0, 0, 1, 1000}, Perspective(0.001)},
      // A width of 0 gives the aspect ratio 0, which GLU refuses: the identity stays.
      {0, 480, {0, 0, 0, 480}, Identity},
  };
  for (const Size& size : sizes) {
    const std::string label = std::to_string(size.width) + " x " + std::to_string(size.height);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(1, 2, 3);  // so that the identity afterwards is the projection's doing
    SetProjection(size.width, size.height);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<int>(viewport, viewport + 4), size.viewport) << label;
    // The order of the sizes matters for the last one: the row before leaves a perspective matrix,
    // so finding the identity shows that the projection was reset first.
    ExpectMatrix(GL_PROJECTION_MATRIX, size.projection, label);
    ExpectMatrix(GL_MODELVIEW_MATRIX, Identity, label);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // Transformations made after a resize must go to the modelview matrix, not on top of the
    // projection.
    EXPECT_EQ(mode, GL_MODELVIEW) << label;
  }
}

}  // namespace
