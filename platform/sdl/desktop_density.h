// The density an X11 desktop asks its programs to draw at, as X11 desktops publish it: Xft.dpi in
// the X resource database (the root window's RESOURCE_MANAGER, which GNOME and KDE write from
// their scale, 192 at 200 %, and xrdb from ~/.Xresources). SDL 2.26 reads none of it.
// Implemented: Xft.dpi as Xlib's resource manager matches it (so "*dpi" counts too), rounded to a
// whole DPI; none, or less than 96, is 96: the program's sizes are given there, and the Windows
// build, whose monitors are never less dense, never opens the window smaller either.
// Left out: GDK_SCALE, GTK's own factor, which KDE sets beside an Xft.dpi already scaled (read
// both and the window would be scaled twice), and which a user who sets it alone has set for GTK's
// programs; the text-only share of a desktop's Xft.dpi (GNOME's large text raises it too), which
// cannot be told apart; a change while the program runs, which leaves the window as it is.
#pragma once

#include <string>

namespace platform {

// The desktop's DPI from `resources`, the resource database as text (XResourceManagerString's;
// null where the display has none). An Xft.dpi that is no density gives 96, and `problem` says so.
int DesktopDpiFromResources(const char* resources, std::string& problem);

}  // namespace platform
