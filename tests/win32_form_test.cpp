// The Win32 form with real windows (under Wine on Linux): where the window goes and how large its
// client area is, its own device context, and what of the window messages is Windows' own (a
// paint per invalidation, a move to another DPI, minimizing, the keypad's scan codes, a session's
// end); what every backend does is the form contract test's.
#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/win32/native_window.h"

namespace {

class Win32FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application_.Initialize();
    form_ = new platform::Form(platform::FormPlacement{110, 46, 640, 480, ""});
    form_->OnResize = [this] { events_.push_back("resize"); };
    form_->OnPaint = [this] { events_.push_back("paint"); };
    form_->OnKeyDown = [this](VirtualKey key) { keys_.push_back(key); };
    ASSERT_TRUE(form_->CreateNativeWindow(true));
    window_ = form_->Native()->window;
  }
  void TearDown() override { delete form_; }

  // Handles what is queued, as the message loop does between frames.
  static void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  platform::Application application_;
  platform::Form* form_ = nullptr;
  HWND window_ = nullptr;
  std::vector<const char*> events_;
  std::vector<VirtualKey> keys_;
};

// A main form, as the application makes them.
class SmallForm : public platform::Form {
 public:
  SmallForm() : platform::Form(platform::FormPlacement{0, 0, 64, 64, ""}) {}
};

LPARAM KeyData(unsigned scanCode, bool extended) {
  return LPARAM{1} | (LPARAM{scanCode} << 16) | (extended ? LPARAM{1} << 24 : 0);
}

TEST_F(Win32FormTest, WindowCornerAtThePlacementAroundA640By480ClientArea) {
  RECT bounds{}, client{};
  GetWindowRect(window_, &bounds);
  GetClientRect(window_, &client);
  EXPECT_EQ(bounds.left, 110);
  EXPECT_EQ(bounds.top, 46);
  EXPECT_EQ(client.right - client.left, 640);
  EXPECT_EQ(client.bottom - client.top, 480);
  EXPECT_EQ(form_->ClientWidth(), 640);
  EXPECT_EQ(form_->ClientHeight(), 480);
  EXPECT_EQ(GetWindowTextLengthW(window_), 0) << "the caption is empty";
  EXPECT_NE(GetClassLongPtrW(window_, GCL_STYLE) & CS_OWNDC, 0u);
  EXPECT_EQ(GetDC(window_), form_->Native()->deviceContext)
      << "the window keeps one device context for its life";
}

// The first resize and paint, a new size, keys by their codes and a close: the shared form
// contract test (form_contract_test.cpp). Here, what Windows alone does.
TEST_F(Win32FormTest, EachInvalidationIsOnePaint) {
  form_->Show();
  Pump();
  events_.clear();
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
  EXPECT_EQ(events_, std::vector<const char*>{"paint"}) << "one paint per invalidation";
}

TEST_F(Win32FormTest, MoveToAMonitorOfAnotherDpiTakesTheSuggestedRectangle) {
  form_->Show();
  Pump();
  events_.clear();
  // What Windows suggests for a move onto a 144-DPI monitor: the window there, 1.5 times as big.
  RECT suggested{300, 200, 300 + 990, 200 + 760};
  SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  RECT bounds{};
  GetWindowRect(window_, &bounds);
  EXPECT_EQ(bounds.left, 300);
  EXPECT_EQ(bounds.top, 200);
  EXPECT_EQ(bounds.right - bounds.left, 990);
  EXPECT_EQ(bounds.bottom - bounds.top, 760);
  Pump();
  ASSERT_FALSE(events_.empty()) << "the new size is reported";
  EXPECT_STREQ(events_.front(), "resize");
  RECT client{};
  GetClientRect(window_, &client);
  EXPECT_EQ(form_->ClientWidth(), client.right);
  EXPECT_EQ(form_->ClientHeight(), client.bottom);
}

TEST_F(Win32FormTest, MinimizedWindowIsNeitherActiveNorPainted) {
  form_->Show();
  Pump();
  events_.clear();
  ShowWindow(window_, SW_SHOWMINIMIZED);  // minimized, and still the active window
  Pump();
  EXPECT_EQ(GetActiveWindow(), window_);
  EXPECT_FALSE(form_->Active()) << "a minimized window draws no frames";
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
  Pump();
  EXPECT_TRUE(events_.empty()) << "a minimized window is neither painted nor resized to nothing";

  ShowWindow(window_, SW_RESTORE);
  Pump();
  EXPECT_TRUE(form_->Active());
  ASSERT_FALSE(events_.empty());
  EXPECT_STREQ(events_.front(), "resize");
  EXPECT_STREQ(events_.back(), "paint") << "restored, the window is painted";
  EXPECT_EQ(form_->ClientWidth(), 640);
}

TEST_F(Win32FormTest, KeyDownMessagesReachTheKeyHandlerWithTheirCodes) {
  SendMessageW(window_, WM_KEYDOWN, VK_ESCAPE, KeyData(0x01, false));
  SendMessageW(window_, WM_KEYDOWN, VK_UP, KeyData(0x48, false));  // keypad 8, Num Lock off
  SendMessageW(window_, WM_KEYDOWN, VK_UP, KeyData(0x48, true));   // the arrow key
  SendMessageW(window_, WM_KEYDOWN, VK_F1, KeyData(0x3B, false) | LPARAM{1} << 30);  // repeated
  EXPECT_EQ(keys_, (std::vector<VirtualKey>{VK_ESCAPE, VK_NUMPAD8, VK_UP, VK_F1}));
}

TEST_F(Win32FormTest, EndOfSessionClosesTheMainFormAsAClosedWindowDoes) {
  SmallForm* main = nullptr;
  application_.CreateForm(main);
  main->Show();
  const HWND window = main->Native()->window;
  // As Windows Installer's Restart Manager asks a program to make way for an uninstall.
  EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP), TRUE)
      << "the program agrees to close";
  // Called off after all: the loop goes on to its idle turn, which lets the session end.
  PostMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_CLOSEAPP);
  // The message after it reaches the loop only if the session's end left the program running;
  // the next idle turn then closes it, so that the test ends either way.
  int idleTurns = 0;
  application_.OnIdle = [&](bool&) {
    if (++idleTurns > 1) return main->Close();
    PostMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP);
    PostMessageW(window, WM_NULL, 0, 0);
  };
  application_.Run();
  EXPECT_NE(idleTurns, 0) << "a session's end called off closed the program";
  EXPECT_EQ(idleTurns, 1) << "the session's end did not close the program";
  EXPECT_EQ(application_.MainForm(), nullptr);
}

}  // namespace
