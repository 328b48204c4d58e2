// The installer's custom action that makes way for an uninstall, or for an update that removes
// the installed version: it asks every running particles.exe of the installed folder to close, as
// Windows' Restart Manager does (WM_QUERYENDSESSION, then WM_ENDSESSION, both with
// ENDSESSION_CLOSEAPP, to each of its top-level windows), and waits for those programs to end.
// Where one does not agree in time or does not end, the installer stops with a message that says
// so, before it has removed anything. It runs just before InstallValidate, where Windows
// Installer's own Restart Manager would look for programs in use: under Wine, which has none,
// nothing else closes them.
//   Expects the property INSTALLDIR, the installed folder; reads ProductName for the message.
#include <windows.h>
// After windows.h, which they need.
#include <msi.h>
#include <msiquery.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

namespace {

// How long a window may take to answer each request, and the programs to end once all agreed.
constexpr UINT AnswerTimeoutMilliseconds = 10000;
constexpr ULONGLONG EndTimeoutMilliseconds = 30000;
constexpr const wchar_t* ProgramFileName = L"particles.exe";

std::wstring Property(MSIHANDLE install, const wchar_t* name) {
  wchar_t empty[1] = L"";
  DWORD length = 0;
  if (MsiGetPropertyW(install, name, empty, &length) != ERROR_MORE_DATA) return L"";
  std::wstring value(++length, L'\0');
  if (MsiGetPropertyW(install, name, value.data(), &length) != ERROR_SUCCESS) return L"";
  value.resize(length);
  return value;
}

struct RunningProgram {
  DWORD id;
  HANDLE process;
};

std::wstring ImagePath(HANDLE process) {
  wchar_t path[MAX_PATH];
  DWORD length = MAX_PATH;
  if (!QueryFullProcessImageNameW(process, 0, path, &length)) return L"";
  return std::wstring(path, length);
}

// The processes whose program is the file at PROGRAM, each held open to wait for its end.
std::vector<RunningProgram> RunningInstances(const std::wstring& program) {
  std::vector<RunningProgram> found;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (CompareStringOrdinal(entry.szExeFile, -1, ProgramFileName, -1, TRUE) != CSTR_EQUAL)
      continue;
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID);
    if (process == nullptr) continue;
    const std::wstring image = ImagePath(process);
    if (CompareStringOrdinal(image.c_str(), -1, program.c_str(), -1, TRUE) == CSTR_EQUAL) {
      found.push_back({entry.th32ProcessID, process});
    } else {
      CloseHandle(process);
    }
  }
  CloseHandle(snapshot);
  return found;
}

struct WindowSearch {
  const std::vector<RunningProgram>* programs;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectProgramWindow(HWND window, LPARAM searchAddress) {
  auto& search = *reinterpret_cast<WindowSearch*>(searchAddress);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  for (const RunningProgram& program : *search.programs) {
    if (program.id == owner) search.windows.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> TopLevelWindows(const std::vector<RunningProgram>& programs) {
  WindowSearch search{&programs, {}};
  EnumWindows(CollectProgramWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

// Sends MESSAGE with ENDSESSION_CLOSEAPP; true when WINDOW answered within the timeout, with
// its answer in ANSWER.
bool AskWindow(HWND window, UINT message, WPARAM argument, LRESULT& answer) {
  DWORD_PTR result = 0;
  const bool answered =
      SendMessageTimeoutW(window, message, argument, ENDSESSION_CLOSEAPP,
                          SMTO_ABORTIFHUNG | SMTO_NORMAL, AnswerTimeoutMilliseconds, &result) != 0;
  answer = static_cast<LRESULT>(result);
  return answered;
}

// Asks every window to agree to close; when all do, tells them the session for them ends, and
// otherwise tells those that agreed that it goes on. True when all agreed.
bool AskToClose(const std::vector<HWND>& windows) {
  std::vector<HWND> agreed;
  for (HWND window : windows) {
    LRESULT answer = FALSE;
    if (AskWindow(window, WM_QUERYENDSESSION, 0, answer) && answer != FALSE) {
      agreed.push_back(window);
    }
  }
  const bool allAgreed = agreed.size() == windows.size();
  for (HWND window : agreed) {
    LRESULT ignored;
    AskWindow(window, WM_ENDSESSION, allAgreed ? TRUE : FALSE, ignored);
  }
  return allAgreed;
}

bool AllEnded(const std::vector<RunningProgram>& programs) {
  const ULONGLONG deadline = GetTickCount64() + EndTimeoutMilliseconds;
  for (const RunningProgram& program : programs) {
    const ULONGLONG now = GetTickCount64();
    const DWORD left = now < deadline ? static_cast<DWORD>(deadline - now) : 0;
    if (WaitForSingleObject(program.process, left) != WAIT_OBJECT_0) return false;
  }
  return true;
}

// Shows REASON as the installer's error (a box, or a line of the log when silent); the installer
// then ends with its fatal error, 1603. [ProductName] in REASON is the product's name.
UINT Refuse(MSIHANDLE install, const wchar_t* reason) {
  const MSIHANDLE record = MsiCreateRecord(0);
  MsiRecordSetStringW(record, 0, reason);
  MsiProcessMessage(install, INSTALLMESSAGE(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONERROR), record);
  MsiCloseHandle(record);
  return ERROR_INSTALL_FAILURE;
}

}  // namespace

extern "C" __declspec(dllexport) UINT __stdcall CloseRunningProgram(MSIHANDLE install) {
  const std::vector<RunningProgram> programs =
      RunningInstances(Property(install, L"INSTALLDIR") + ProgramFileName);
  const bool closed = AskToClose(TopLevelWindows(programs)) && AllEnded(programs);
  for (const RunningProgram& program : programs) CloseHandle(program.process);
  if (closed) return ERROR_SUCCESS;
  return Refuse(
      install,
      L"[ProductName] is running and did not close when asked to. Close it, then try again.");
}
