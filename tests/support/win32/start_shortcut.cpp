// Starts what a shortcut (.lnk) names as Explorer does: its target, with its arguments, in its
// working folder. Prints the target and the working folder first ("target: ...", "working
// folder: ..."), waits for the program, and ends with its exit status.
//   start_shortcut SHORTCUT
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/support/win32/exit_status.h"

namespace {

// A COM interface pointer, released at the end of its scope.
template <typename Interface>
struct Held {
  Interface* pointer = nullptr;
  ~Held() {
    if (pointer != nullptr) pointer->Release();
  }
};

int Refuse(const char* what, HRESULT result) {
  std::fprintf(stderr, "start_shortcut: %s (0x%08lx)\n", what, static_cast<unsigned long>(result));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: start_shortcut SHORTCUT\n", stderr);
    return 2;
  }
  wchar_t path[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, argv[1], -1, path, MAX_PATH);
  CoInitialize(nullptr);
  Held<IShellLinkW> link;
  HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    reinterpret_cast<void**>(&link.pointer));
  if (FAILED(result)) return Refuse("no shell link object", result);
  Held<IPersistFile> file;
  result = link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer));
  if (SUCCEEDED(result)) result = file.pointer->Load(path, STGM_READ);
  if (FAILED(result)) return Refuse("cannot read the shortcut", result);

  wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"", arguments[1024] = L"";
  link.pointer->GetPath(target, MAX_PATH, nullptr, 0);
  link.pointer->GetWorkingDirectory(folder, MAX_PATH);
  link.pointer->GetArguments(arguments, 1024);
  std::printf("target: %ls\nworking folder: %ls\n", target, folder);
  std::fflush(stdout);

  std::wstring commandLine = L"\"" + std::wstring(target) + L"\"";
  if (arguments[0] != L'\0') commandLine += L" " + std::wstring(arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(target, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder[0] != L'\0' ? folder : nullptr, &startup, &process)) {
    return Refuse("cannot start the target", HRESULT_FROM_WIN32(GetLastError()));
  }
  return testing_support::ExitStatusOf(process);
}
