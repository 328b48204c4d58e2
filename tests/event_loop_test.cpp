// The application's event loop with a real window: timer ticks reach their handler on the
// user-interface thread, a timer gone gets none of its late ticks, and an idle hook that is
// content lets the loop sleep until an event instead of spinning.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/test_hooks_on.h"
#include "platform/timer.h"

namespace {

// The threads the ticks ran on; kept outside the form, which the loop destroys when it ends.
std::vector<std::thread::id> tickThreads;

// A main form whose 20 ms timer ends the loop at its fifth tick.
class TickingForm : public platform::Form {
 public:
  static constexpr std::size_t Ticks = 5;

  TickingForm() : platform::Form(platform::FormPlacement{0, 0, 32, 32, ""}), timer(20) {
    timer.OnTimer = [] {
      tickThreads.push_back(std::this_thread::get_id());
      if (tickThreads.size() == Ticks) platform::TheApplication().Terminate();
    };
  }

 private:
  platform::Timer timer;
};

TEST(EventLoop, TimerTicksRunOnTheLoopsThreadAndIdleWaitsForThem) {
  platform::Application application;
  application.Initialize();
  int idleCalls = 0;
  application.OnIdle = [&](bool&) { ++idleCalls; };  // leaves done as it is: wait for events
  TickingForm* form = nullptr;
  application.CreateForm(form);
  ASSERT_EQ(application.MainForm(), form);
  const std::size_t eventsBefore = platform::test_hooks::EventsHandled();

  application.Run();
  const std::size_t eventsHandled = platform::test_hooks::EventsHandled() - eventsBefore;

  ASSERT_EQ(tickThreads.size(), TickingForm::Ticks);
  for (const auto& thread : tickThreads) EXPECT_EQ(thread, std::this_thread::get_id());
  // A loop that waits makes its first idle turn, then one more each time an event wakes it: at
  // most one per event, however many the window system sends (other programs' windows that
  // cover and uncover this one send exposes). A loop that polls turns with nothing to handle.
  EXPECT_LE(static_cast<std::size_t>(idleCalls), eventsHandled + 1)
      << "the loop polled instead of waiting: " << idleCalls << " idle turns for " << eventsHandled
      << " events";
  EXPECT_EQ(application.MainForm(), nullptr) << "the forms are destroyed when the loop ends";
}

// What the stopped timer saw; outside the form, whose timers the test destroys.
int fastTicks = 0;
bool fastStopped = false;
int fastTicksAfterStop = 0;

// A main form whose 1 ms timer is stopped by its 20 ms timer, once the fast one has ticked (so
// that more of its ticks may be on their way); three slow ticks later the loop ends.
class StoppingForm : public platform::Form {
 public:
  StoppingForm()
      : platform::Form(platform::FormPlacement{0, 0, 32, 32, ""}),
        fast(std::make_unique<platform::Timer>(1)),
        slow(20) {
    fast->OnTimer = [] {
      ++fastTicks;
      if (fastStopped) ++fastTicksAfterStop;
    };
    slow.OnTimer = [this] {
      if (!fastStopped) {
        if (fastTicks == 0) return;
        fast.reset();
        fastStopped = true;
      } else if (++slowTicksAfterStop == 3) {
        platform::TheApplication().Terminate();
      }
    };
  }

 private:
  std::unique_ptr<platform::Timer> fast;
  platform::Timer slow;
  int slowTicksAfterStop = 0;
};

TEST(EventLoop, ATimerGoneGetsNoneOfItsLateTicks) {
  platform::Application application;
  application.Initialize();
  application.OnIdle = [](bool&) {};
  StoppingForm* form = nullptr;
  application.CreateForm(form);

  application.Run();

  ASSERT_TRUE(fastStopped);
  EXPECT_EQ(fastTicksAfterStop, 0) << "a tick queued before its timer went reached its handler";
}

// A main form that the system asks to close while its OnCreate runs, as it may while a start-up
// box is open; it counts the resizes its showing would bring. Where the close is lost, its timer
// ends the loop at its first tick, which a loop that ends at once never handles.
class ClosedWhileMadeForm : public platform::Form {
 public:
  ClosedWhileMadeForm()
      : platform::Form(platform::FormPlacement{0, 0, 32, 32, ""}), lostClose(10000) {
    OnCreate = [this] { platform::FormCloseRequested(*this); };
    OnResize = [this] { ++resizes; };
    lostClose.OnTimer = [this] {
      closeLost = true;
      platform::TheApplication().Terminate();
    };
  }
  int resizes = 0;
  bool closeLost = false;

 private:
  platform::Timer lostClose;
};

TEST(EventLoop, AFormTheSystemClosedWhileItWasMadeEndsTheLoopUnshown) {
  platform::Application application;
  application.Initialize();
  ClosedWhileMadeForm* form = nullptr;
  application.CreateForm(form);
  ASSERT_EQ(application.MainForm(), form) << "a close while it was made kept it from the main form";
  const int resizesBeforeRun = form->resizes;
  int resizesAtTheEnd = -1;
  bool closeLost = false;
  form->OnDestroy = [&] {
    resizesAtTheEnd = form->resizes;
    closeLost = form->closeLost;
  };

  application.Run();

  EXPECT_FALSE(closeLost) << "the system's close while the form was made was lost";
  EXPECT_EQ(resizesAtTheEnd, resizesBeforeRun) << "the form was shown after it had been closed";
  EXPECT_EQ(application.MainForm(), nullptr) << "the forms are destroyed when the loop ends";
}

}  // namespace
