// The application's event loop with a real SDL2 window: timer ticks reach their handler on the
// user-interface thread, and an idle hook that is content lets the loop sleep instead of spinning.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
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

  application.Run();

  ASSERT_EQ(tickThreads.size(), TickingForm::Ticks);
  for (const auto& thread : tickThreads) EXPECT_EQ(thread, std::this_thread::get_id());
  // One idle turn per batch of events: a spinning loop would make thousands in 100 ms.
  EXPECT_LT(idleCalls, 200) << "the loop polled instead of waiting";
  EXPECT_EQ(application.MainForm(), nullptr) << "the forms are destroyed when the loop ends";
}

}  // namespace
