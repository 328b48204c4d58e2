// The X11 desktop's density read from its resource database as GNOME, KDE and xrdb write it.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/desktop_density.h"

namespace {

struct DatabaseCase {
  const char* desktop;
  const char* resources;  // the RESOURCE_MANAGER text; null for a display without one
  int dpi;
  bool problem;  // whether the program says that the setting is no density
};

const DatabaseCase Cases[] = {
    {"no resource database", nullptr, 96, false},
    {"an empty one", "", 96, false},
    {"fonts set, no Xft.dpi", "Xft.antialias:\t1\nXft.hinting:\t1\n", 96, false},
    {"another program's dpi", "Emacs.dpi:\t192\n", 96, false},
    {"100 %", "Xft.dpi:\t96\n", 96, false},
    {"150 %", "Xft.dpi:\t144\n", 144, false},
    {"GNOME at 200 %",
     "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\nXft.hintstyle:\thintslight\n"
     "Xft.rgba:\trgb\nXcursor.size:\t48\n",
     192, false},
    {"a fraction, rounded", "Xft.dpi: 143.6\n", 144, false},
    {"blanks after the number", "Xft.dpi: 192  \n", 192, false},
    {"a wildcard that matches it", "*dpi: 120\n", 120, false},
    {"less dense than 96", "Xft.dpi: 72\n", 96, false},
    {"a word", "Xft.dpi: large\n", 96, true},
    {"a unit after the number", "Xft.dpi: 192dpi\n", 96, true},
    {"zero", "Xft.dpi: 0\n", 96, true},
    {"no desktop's density", "Xft.dpi: 100000\n", 96, true},
};

TEST(DesktopDensityTest, XftDpiFromTheResourceDatabaseAndNinetySixWithoutIt) {
  for (const DatabaseCase& c : Cases) {
    std::string problem;
    EXPECT_EQ(platform::DesktopDpiFromResources(c.resources, problem), c.dpi) << c.desktop;
    EXPECT_EQ(!problem.empty(), c.problem) << c.desktop << ": problem \"" << problem << "\"";
  }
}

TEST(DesktopDensityTest, TheProblemNamesTheSettingAndWhatTheProgramDoes) {
  std::string problem;
  platform::DesktopDpiFromResources("Xft.dpi: large\n", problem);
  EXPECT_EQ(problem, "the desktop's Xft.dpi, \"large\", is no density: the window opens at 96 DPI");
}

}  // namespace
