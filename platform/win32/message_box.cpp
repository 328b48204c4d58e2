// The Win32 backend's message box, over MessageBoxW, and the application title from the program
// file's name.
#include <windows.h>

#include "platform/backend.h"
#include "platform/win32/error_text.h"

namespace platform {

// Windows ends a program with a box open only through the box or the task manager: there is no
// signal to answer differently, whatever the box is of.
bool ShowNativeMessageBox(const std::string& caption, const std::string& text, bool) {
  // MB_OK alone: one button, no icon. No owner window, so Windows centres the box on the screen.
  return MessageBoxW(nullptr, Widen(text).c_str(), Widen(caption).c_str(), MB_OK) != 0;
}

// The file's name without its folder and without ".exe", as the program is named on Linux.
std::string NativeApplicationTitle() {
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
