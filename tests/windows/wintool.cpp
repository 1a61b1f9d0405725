// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// What xdotool and xwininfo tell on X11, for windows inside Wine, where a virtual desktop draws
// every window into one X window:
//   wintool find TITLE       waits (5 s at most) for a visible top-level window of that title and
//                            prints its outer rectangle, its client rectangle on the screen and
//                            whether it has a minimise, maximise and sizing frame, and its DPI
//                            awareness (2: per monitor)
//   wintool count TITLE      how many visible top-level windows bear that title
// A TITLE that ends in * stands for every title that begins with the rest.
//   wintool closebox TITLE   the screen point of that window's close button
//   wintool clipboard        the clipboard's text, UTF-8, line breaks as LF
//   wintool icons TITLE      whether that window has a dialog frame (WS_EX_DLGMODALFRAME), and
//                            whether its class has an icon
//   wintool captionicon TITLE   from the screen: how many pixels of the title bar's icon place
//                            are neither the caption's colour, nor its text's, nor a blend of them
//   wintool text TITLE       the text of every window of that title and of their controls, one
//                            a line
//   wintool close TITLE      asks every window of that title to close (WM_CLOSE)
//   wintool shortcut LNK     a shortcut's description, target and working folder, one a line
//   wintool reg KEY VALUE    a string or number under HKEY_LOCAL_MACHINE\KEY, UTF-8 (the 64-bit
//   view)
//   wintool rect TITLE [LEFT TOP WIDTH HEIGHT]
//                            that window's outer rectangle (GetWindowRect): left top width height;
//                            given one, waits (5 s at most) for the window to have it
//   wintool exitcode TITLE   watches the process of that window: prints "watching" once it holds
//                            the process, then "exit N" with its exit status once it has ended
//   wintool dpichanged TITLE DPI LEFT TOP WIDTH HEIGHT
//                            tells that window its monitor's scale changed (WM_DPICHANGED, as
//                            Windows sends it) with the rectangle Windows would suggest, and
//                            prints its outer rectangle once the message is answered
//   wintool movesize TITLE   waits (5 s at most) until Windows' loop that moves or sizes a window
//                            by the mouse has that window (GUI_INMOVESIZE on its thread), and
//                            prints "moving"
//   wintool endsession TITLE 0|1
//                            tells that window the session is ending (WM_ENDSESSION, 1) or, as
//                            Windows does when another program refused to end, that it goes on
//                            (0); prints "answered" once the window has handled it
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
// After windows.h, which these need.
#include <objbase.h>
#include <shlobj.h>

namespace {

std::wstring wide(const char *utf8) {
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring s(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, s.data(), n);
    s.resize(static_cast<std::size_t>(n > 0 ? n - 1 : 0));
    return s;
}

std::string utf8(const std::wstring &s) {
    const int size = static_cast<int>(s.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, s.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, s.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

struct Search {
    std::wstring title;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM context) {
    auto *search = reinterpret_cast<Search *>(context);
    wchar_t text[512];
    const int n = ::GetWindowTextW(window, text, 512);
    const std::wstring title(text, static_cast<size_t>(n));
    // A title that ends in * matches every title that begins with the rest.
    const std::wstring &wanted = search->title;
    const bool matches =
        !wanted.empty() && wanted.back() == L'*'
            ? title.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0
            : title == wanted;
    if (::IsWindowVisible(window) && matches)
        search->found.push_back(window);
    return TRUE;
}

std::vector<HWND> windowsTitled(const char *title) {
    Search search{wide(title), {}};
    ::EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND waitFor(const char *title) {
    for (int i = 0; i < 100; ++i) {
        const auto found = windowsTitled(title);
        if (!found.empty())
            return found.front();
        ::Sleep(50);
    }
    return nullptr;
}

int find(const char *title) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    RECT outer{};
    RECT client{};
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(window, &origin);
    const auto style = static_cast<unsigned long>(::GetWindowLongW(window, GWL_STYLE));
    std::printf("outer %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
                outer.bottom - outer.top);
    std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    std::printf("minimize %d maximize %d sizing %d sysmenu %d\n", (style & WS_MINIMIZEBOX) != 0,
                (style & WS_MAXIMIZEBOX) != 0, (style & WS_THICKFRAME) != 0,
                (style & WS_SYSMENU) != 0);
    std::printf("awareness %d\n",
                int(::GetAwarenessFromDpiAwarenessContext(::GetWindowDpiAwarenessContext(window))));
    return 0;
}

int closeBox(const char *title) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    TITLEBARINFOEX info{};
    info.cbSize = sizeof info;
    ::SendMessageW(window, WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(&info));
    RECT box = info.rgrect[5]; // the close button
    if (box.right <= box.left) {
        // Not answered: the button's place from the frame's metrics, as the frame is drawn.
        RECT outer{};
        ::GetWindowRect(window, &outer);
        const int frame = ::GetSystemMetrics(SM_CXFIXEDFRAME);
        const int caption = ::GetSystemMetrics(SM_CYCAPTION);
        const int button = ::GetSystemMetrics(SM_CXSIZE);
        box = {outer.right - frame - button, outer.top + frame, outer.right - frame,
               outer.top + frame + caption};
    }
    std::printf("%ld %ld\n", (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return 0;
}

int icons(const char *title) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    const auto exStyle = static_cast<unsigned long>(::GetWindowLongW(window, GWL_EXSTYLE));
    const bool classIcon = ::GetClassLongPtrW(window, GCLP_HICON) != 0 ||
                           ::GetClassLongPtrW(window, GCLP_HICONSM) != 0;
    std::printf("dlgmodalframe %d classicon %d\n", (exStyle & WS_EX_DLGMODALFRAME) != 0, classIcon);
    return 0;
}

// Where Windows draws the small icon of a title bar (left of the caption text), as the screen
// shows it: a pixel that is no mix of the caption's background and text colours is the icon's.
int captionIcon(const char *title) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    RECT outer{};
    ::GetWindowRect(window, &outer);
    const UINT dpi = ::GetDpiForWindow(window);
    const int frame = ::GetSystemMetricsForDpi(SM_CXFIXEDFRAME, dpi);
    const int caption = ::GetSystemMetricsForDpi(SM_CYCAPTION, dpi);
    const int icon = ::GetSystemMetricsForDpi(SM_CXSMICON, dpi);
    const int left = outer.left + frame;
    const int top = outer.top + frame;
    const COLORREF background = ::GetSysColor(COLOR_ACTIVECAPTION);
    const COLORREF text = ::GetSysColor(COLOR_CAPTIONTEXT);
    HDC screen = ::GetDC(nullptr);
    int foreign = 0;
    for (int y = top; y < top + caption - 1; ++y) {
        for (int x = left; x < left + icon + 4; ++x) {
            const COLORREF p = ::GetPixel(screen, x, y);
            // The distance from the segment between the two colours, in RGB.
            double best = 1e9;
            for (int step = 0; step <= 16; ++step) {
                const double t = step / 16.0;
                const double dr =
                    GetRValue(p) - (GetRValue(background) * (1 - t) + GetRValue(text) * t);
                const double dg =
                    GetGValue(p) - (GetGValue(background) * (1 - t) + GetGValue(text) * t);
                const double db =
                    GetBValue(p) - (GetBValue(background) * (1 - t) + GetBValue(text) * t);
                best = std::min(best, std::sqrt(dr * dr + dg * dg + db * db));
            }
            if (best > 48)
                ++foreign;
        }
    }
    ::ReleaseDC(nullptr, screen);
    std::printf("%d\n", foreign);
    return 0;
}

BOOL CALLBACK printText(HWND control, LPARAM) {
    wchar_t text[2048]{};
    // Asked of the control itself: GetWindowText reads an edit box of another process as empty.
    DWORD_PTR copied = 0;
    if (!::SendMessageTimeoutW(control, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text),
                               SMTO_ABORTIFHUNG, 1000, &copied))
        copied = static_cast<DWORD_PTR>(::GetWindowTextW(control, text, 2048));
    const int n = static_cast<int>(copied);
    if (n > 0 && ::IsWindowVisible(control)) {
        std::wstring line(text, static_cast<size_t>(n));
        for (auto &c : line)
            if (c == L'\r' || c == L'\n')
                c = L' ';
        std::printf("%s\n", utf8(line).c_str());
    }
    return TRUE;
}

int text(const char *title) {
    if (!waitFor(title))
        return 1;
    for (HWND window : windowsTitled(title)) {
        printText(window, 0);
        ::EnumChildWindows(window, printText, 0);
    }
    return 0;
}

int close(const char *title) {
    for (HWND window : windowsTitled(title))
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}

int shortcut(const char *path) {
    ::CoInitialize(nullptr);
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    int status = 1;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IShellLinkW, reinterpret_cast<void **>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) &&
        SUCCEEDED(file->Load(wide(path).c_str(), STGM_READ))) {
        wchar_t description[INFOTIPSIZE]{};
        wchar_t target[MAX_PATH]{};
        wchar_t folder[MAX_PATH]{};
        link->GetDescription(description, INFOTIPSIZE);
        link->GetPath(target, MAX_PATH, nullptr, 0);
        link->GetWorkingDirectory(folder, MAX_PATH);
        std::printf("%s\n%s\n%s\n", utf8(description).c_str(), utf8(target).c_str(),
                    utf8(folder).c_str());
        status = 0;
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    ::CoUninitialize();
    return status;
}

int registryValue(const char *key, const char *value) {
    DWORD type = 0;
    wchar_t data[2048]{};
    DWORD size = sizeof data;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, wide(key).c_str(), wide(value).c_str(),
                       RRF_RT_REG_SZ | RRF_RT_REG_DWORD | RRF_SUBKEY_WOW6464KEY, &type, data,
                       &size) != ERROR_SUCCESS)
        return 1;
    if (type == REG_DWORD) {
        DWORD number = 0;
        std::memcpy(&number, data, sizeof number);
        std::printf("%lu\n", number);
    } else
        std::printf("%s\n", utf8(data).c_str());
    return 0;
}

void printRect(HWND window) {
    RECT outer{};
    ::GetWindowRect(window, &outer);
    std::printf("%ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
                outer.bottom - outer.top);
}

bool hasRect(HWND window, char **wanted) {
    RECT outer{};
    ::GetWindowRect(window, &outer);
    return outer.left == std::atol(wanted[0]) && outer.top == std::atol(wanted[1]) &&
           outer.right - outer.left == std::atol(wanted[2]) &&
           outer.bottom - outer.top == std::atol(wanted[3]);
}

int rect(const char *title, char **wanted) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    for (int i = 0; wanted && i < 100 && !hasRect(window, wanted); ++i)
        ::Sleep(50);
    printRect(window);
    return 0;
}

// The suggested rectangle goes with the message by address, so it is written into the window's
// own process: a message of another program is not copied across for it.
int dpiChanged(const char *title, char **args) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    const UINT dpi = static_cast<UINT>(std::atoi(args[0]));
    const int left = std::atoi(args[1]);
    const int top = std::atoi(args[2]);
    const RECT suggested{left, top, left + std::atoi(args[3]), top + std::atoi(args[4])};
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) {
        std::fprintf(stderr, "wintool: cannot open process %lu (error %lu)\n", pid,
                     ::GetLastError());
        return 1;
    }
    void *remote = ::VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE,
                                    PAGE_READWRITE);
    int status = 1;
    if (remote && ::WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        DWORD_PTR answer = 0;
        if (::SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                  reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 30000, &answer)) {
            printRect(window);
            status = 0;
        }
    }
    if (status)
        std::fprintf(stderr, "wintool: WM_DPICHANGED not delivered (error %lu)\n",
                     ::GetLastError());
    if (remote)
        ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    ::CloseHandle(process);
    return status;
}

// A drag by the title bar goes to the window's own thread, which runs the loop that moves it:
// motion before the loop has begun is not the drag's.
int moveSize(const char *title) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    for (int i = 0; i < 100; ++i) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE)) {
            std::printf("moving\n");
            return 0;
        }
        ::Sleep(50);
    }
    std::fprintf(stderr, "wintool: no move loop began for the window\n");
    return 1;
}

// Sent, not posted, as Windows sends it: the answer comes once the window has handled it, or
// once its process has ended from within the handling.
int endSession(const char *title, const char *ending) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    DWORD_PTR answer = 0;
    if (!::SendMessageTimeoutW(window, WM_ENDSESSION, std::strcmp(ending, "1") == 0 ? TRUE : FALSE,
                               ENDSESSION_LOGOFF, SMTO_NORMAL, 30000, &answer)) {
        std::fprintf(stderr, "wintool: WM_ENDSESSION not answered (error %lu)\n", ::GetLastError());
        return 1;
    }
    std::printf("answered\n");
    return 0;
}

// Windows' own word on how a process ended: Wine's server kills the Linux process of one that
// has ended but is slow to go (a loaded machine), and its Linux status then says SIGKILL.
int exitCode(const char *title) {
    HWND window = waitFor(title);
    if (!window)
        return 1;
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return 1;
    std::printf("watching\n");
    std::fflush(stdout);
    DWORD code = 0;
    ::WaitForSingleObject(process, INFINITE);
    ::GetExitCodeProcess(process, &code);
    ::CloseHandle(process);
    std::printf("exit %lu\n", code);
    std::fflush(stdout);
    return 0;
}

int clipboard() {
    if (!::OpenClipboard(nullptr))
        return 1;
    std::wstring text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    std::wstring lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            lf += text[i];
    const std::string out = utf8(lf);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // Rectangles and pixels as the screen has them, at any scale: a program unaware of the DPI
    // is told scaled-down ones.
    ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (argc == 3 && std::strcmp(argv[1], "find") == 0)
        return find(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "count") == 0) {
        std::printf("%zu\n", windowsTitled(argv[2]).size());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "closebox") == 0)
        return closeBox(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0)
        return clipboard();
    if (argc == 3 && std::strcmp(argv[1], "icons") == 0)
        return icons(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "captionicon") == 0)
        return captionIcon(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "text") == 0)
        return text(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return close(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "shortcut") == 0)
        return shortcut(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "reg") == 0)
        return registryValue(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "rect") == 0)
        return rect(argv[2], nullptr);
    if (argc == 7 && std::strcmp(argv[1], "rect") == 0)
        return rect(argv[2], argv + 3);
    if (argc == 3 && std::strcmp(argv[1], "exitcode") == 0)
        return exitCode(argv[2]);
    if (argc == 8 && std::strcmp(argv[1], "dpichanged") == 0)
        return dpiChanged(argv[2], argv + 3);
    if (argc == 3 && std::strcmp(argv[1], "movesize") == 0)
        return moveSize(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "endsession") == 0)
        return endSession(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: wintool find|count|closebox|icons|captionicon|text|close TITLE |"
                 " wintool clipboard | wintool shortcut LNK | wintool reg KEY VALUE |"
                 " wintool rect TITLE [L T W H] | wintool exitcode TITLE | wintool "
                 "dpichanged TITLE DPI L T W H | wintool movesize TITLE | wintool endsession "
                 "TITLE 0|1\n");
    return 2;
}
