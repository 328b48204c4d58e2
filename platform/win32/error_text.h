// Windows' own wording of an error code, for messages and problem lines.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The system's message for `code` without its line end, or "error N" when it has none.
std::string ErrorText(DWORD code);
// The same for GetLastError's code.
std::string LastErrorText();

// UTF-8 to and from the UTF-16 that Windows' wide functions take.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace platform
