// The contract between the backend and the shared form, with real windows, the same test for each
// desktop build (SDL on Linux, Win32 under Wine): what the window system reports reaches the
// form's handlers by the shared rules. Nothing before the form is shown, then its first resize
// from Show and a paint after it; a new size with the client size it gives; keys by their
// virtual-key codes; a close that ends the application only for the main form, whose OnDestroy
// runs while its window still exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "tests/support/form_events.h"

namespace {

using testing_support::HandlePendingEventsUntil;

// A form that records what reaches its handlers.
class RecordingForm : public platform::Form {
 public:
  RecordingForm() : platform::Form(platform::FormPlacement{40, 40, 320, 240, ""}) {
    OnResize = [this] { events.push_back("resize"); };
    OnPaint = [this] { events.push_back("paint"); };
    OnKeyDown = [this](VirtualKey key) { keys.push_back(key); };
  }

  bool Saw(const std::string& event) const {
    for (const std::string& seen : events) {
      if (seen == event) return true;
    }
    return false;
  }

  std::vector<std::string> events;
  std::vector<VirtualKey> keys;
};

class FormContractTest : public ::testing::Test {
 protected:
  void SetUp() override { application_.Initialize(); }

  platform::Application application_;
};

TEST_F(FormContractTest, NothingBeforeShowThenTheFirstResizeFromShowAndAPaint) {
  RecordingForm form;
  ASSERT_TRUE(form.CreateNativeWindow(false));
  // The window system reports sizes while a window is made and laid out; none reaches the form.
  // (Windows reports this one at once; an X server may report it once the window is shown, when
  // it may reach the form after Show's.)
  testing_support::ResizeWindow(form, 300, 200);
  testing_support::HandlePendingEvents();
  EXPECT_TRUE(form.events.empty()) << "reached the form before it was shown: " << form.events[0];

  form.Show();
  ASSERT_FALSE(form.events.empty()) << "Show gave no resize";
  EXPECT_EQ(form.events.front(), "resize") << "the first event after Show";
  EXPECT_TRUE(HandlePendingEventsUntil([&] { return form.Saw("paint"); }))
      << "the shown window was never painted";
}

TEST_F(FormContractTest, ANewSizeReachesOnResizeWithItsClientSize) {
  RecordingForm form;
  form.Show();
  HandlePendingEventsUntil([&] { return form.Saw("paint"); });
  form.events.clear();

  testing_support::ResizeWindow(form, 400, 300);
  EXPECT_TRUE(HandlePendingEventsUntil([&] { return form.Saw("resize"); })) << "no resize";
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_EQ(form.ClientHeight(), 300);
}

TEST_F(FormContractTest, KeysReachOnKeyDownByTheirVirtualKeyCodes) {
  RecordingForm form;
  form.Show();
  testing_support::PressKey(form, VK_ESCAPE);
  testing_support::PressKey(form, VK_F1);
  HandlePendingEventsUntil([&] { return form.keys.size() >= 2; });
  EXPECT_EQ(form.keys, (std::vector<VirtualKey>{VK_ESCAPE, VK_F1}));
}

TEST_F(FormContractTest, ACloseEndsTheApplicationOnlyForTheMainForm) {
  RecordingForm other;
  other.Show();
  testing_support::AskToClose(other);
  testing_support::HandlePendingEvents();
  EXPECT_NE(other.Native(), nullptr) << "the window stays until the application destroys it";

  RecordingForm* main = nullptr;
  application_.CreateForm(main);
  application_.OnIdle = [](bool&) {};
  main->Show();
  bool destroyedWithItsWindow = false;
  main->OnDestroy = [&] { destroyedWithItsWindow = main->Native() != nullptr; };
  testing_support::AskToClose(*main);
  application_.Run();  // returns once the close has ended it
  EXPECT_TRUE(destroyedWithItsWindow) << "OnDestroy runs while the window still exists";
  EXPECT_EQ(application_.MainForm(), nullptr);
}

}  // namespace
