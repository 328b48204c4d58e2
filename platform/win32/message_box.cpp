// The Win32 backend's message boxes, over MessageBoxW, with standard error as the fallback, and
// the application title from the program file's name.
#include "platform/message_box.h"

#include <windows.h>

#include <cstdio>

#include "platform/test_hooks.h"
#include "platform/win32/error_text.h"

namespace platform {
namespace {

void ShowBox(const std::string& caption, const std::string& text) {
  if (test_hooks::TakeMessage(caption, text)) return;
  // MB_OK alone: one button, no icon. No owner window, so Windows centres the box on the screen.
  if (MessageBoxW(nullptr, Widen(text).c_str(), Widen(caption).c_str(), MB_OK) == 0) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

}  // namespace

void ShowErrorBox(const std::string& text) { ShowBox("Error", text); }

void ShowMessage(const std::string& text) { ShowBox(ApplicationTitle(), text); }

// Windows ends a program with a box open only through the box or the task manager: there is no
// signal to answer differently.
void ShowFailureMessage(const std::string& text) { ShowBox(ApplicationTitle(), text); }

// The file's name without its folder and without ".exe", as the program is named on Linux.
std::string ApplicationTitle() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(length);
  const std::size_t folderEnd = path.find_last_of(L"\\/");
  std::wstring name = folderEnd == std::wstring::npos ? path : path.substr(folderEnd + 1);
  const std::size_t extension = name.rfind(L'.');
  if (extension != std::wstring::npos && extension > 0) name.resize(extension);
  return Narrow(name);
}

}  // namespace platform
