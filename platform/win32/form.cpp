// The Win32 backend's form: a window of its own class with its own device context, and the
// window messages as its notifications.
#include "platform/backend.h"
#include "platform/win32/dpi.h"
#include "platform/win32/error_text.h"
#include "platform/win32/key_translation.h"
#include "platform/win32/native_window.h"

namespace platform {
namespace {

constexpr const wchar_t* FormClassName = L"ParticlesForm";
// A sizeable top-level window; OpenGL needs its pixels clipped from other windows.
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD FormExtendedStyle = WS_EX_APPWINDOW;
// The resource id of the program's icon (its resource script gives it this id).
constexpr WORD ProgramIconResource = 1;

Form* FormOfWindow(HWND window) {
  return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void DeliverKeyDown(Form& form, WPARAM virtualKey, LPARAM keyData) {
  FormKeyPressed(form, TranslateKey(virtualKey, keyData));
}

LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  Form* form = FormOfWindow(window);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
      // Minimizing reports no resize: the projection stays the one the window is restored to.
      if (wParam != SIZE_MINIMIZED) FormResized(*form);
      return 0;
    case WM_DPICHANGED: {
      // Windows suggests the place and size that keep the window's look on the new monitor.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // an OpenGL window paints every pixel itself
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      if (!IsIconic(window)) FormPaintRequested(*form);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_KEYDOWN:
      DeliverKeyDown(*form, wParam, lParam);
      return 0;
    case WM_SYSKEYDOWN:
      // Keys with Alt, and F10: the handler sees them, and Windows still acts on them (Alt+F4).
      DeliverKeyDown(*form, wParam, lParam);
      break;
    case WM_CLOSE:
      FormCloseRequested(*form);
      return 0;
    case WM_QUERYENDSESSION:
      // The session ends, or Windows Installer's Restart Manager asks the program to make way
      // for an update or an uninstall (ENDSESSION_CLOSEAPP): it has nothing to save, and agrees.
      return TRUE;
    case WM_ENDSESSION:
      // Agreed all round: the program ends as a closed window does, with 0, and at once: the quit
      // message ends the modal loop of a start-up box that is open (each box's loop ends on it
      // and leaves it for the next), since an installer waiting for the program to make way has
      // no one to answer the box. FALSE: it goes on.
      if (wParam != FALSE) {
        FormCloseRequested(*form);
        PostQuitMessage(0);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The program's icon at the size Windows asks for; Windows' generic icon where it has none.
HICON ProgramIcon(int metric) {
  const int size = GetSystemMetrics(metric);
  const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconResource),
                                 IMAGE_ICON, size, size, LR_SHARED);
  if (icon != nullptr) return static_cast<HICON>(icon);
  return LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
}

}  // namespace

bool RegisterFormClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = FormWindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = ProgramIcon(SM_CXICON);
  windowClass.hIconSm = ProgramIcon(SM_CXSMICON);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = FormClassName;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void UnregisterFormClass() { UnregisterClassW(FormClassName, GetModuleHandleW(nullptr)); }

void UnhookNativeWindow(NativeWindow& native) {
  if (native.window != nullptr) SetWindowLongPtrW(native.window, GWLP_USERDATA, 0);
}

void DestroyNativeWindow(NativeWindow* native) {
  if (native->window != nullptr) DestroyWindow(native->window);
  delete native;
}

// The icon comes from the window class, which carries the program's own.
NativeWindow* CreateNativeWindow(Form& form, const FormPlacement& placement, const IconImage&, bool,
                                 std::string& failure) {
  if (!RegisterFormClass()) {
    failure = LastErrorText();
    return nullptr;
  }
  // Made at 96 DPI first: only a window knows its monitor, and so its density and work area.
  const SIZE atBase = WindowSizeAround(placement.clientWidth, placement.clientHeight, FormStyle,
                                       FormExtendedStyle, BaseDpi);
  HWND window = CreateWindowExW(FormExtendedStyle, FormClassName, Widen(placement.caption).c_str(),
                                FormStyle, placement.left, placement.top, atBase.cx, atBase.cy,
                                nullptr, nullptr, GetModuleHandleW(nullptr), &form);
  if (window == nullptr) {
    failure = LastErrorText();
    return nullptr;
  }
  const UINT dpi = DpiOfWindow(window);
  const SIZE frame = WindowSizeAround(0, 0, FormStyle, FormExtendedStyle, dpi);
  const WindowFit fit =
      FitWindow(placement, static_cast<int>(dpi), frame.cx, frame.cy, WorkAreaOfWindow(window));
  SetWindowPos(window, nullptr, fit.left, fit.top, fit.clientWidth + frame.cx,
               fit.clientHeight + frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return new NativeWindow{window, GetDC(window)};
}

bool NativeWindowHasOpenGLSurface(const NativeWindow& native) { return native.pixelFormatSet; }

void ShowNativeWindow(NativeWindow& native) { ShowWindow(native.window, SW_SHOWNORMAL); }

// The first WM_PAINT waits for UpdateWindow, which sends it at once.
bool StartFirstPaint(NativeWindow& native) {
  UpdateWindow(native.window);
  return false;
}

bool NativeWindowActive(const NativeWindow& native) {
  return GetActiveWindow() == native.window && !IsIconic(native.window);
}

DrawableSize NativeDrawableSize(const NativeWindow& native) {
  RECT client{};
  GetClientRect(native.window, &client);
  return DrawableSize{client.right - client.left, client.bottom - client.top};
}

}  // namespace platform
