// What xdotool and xwininfo tell on X11, for windows inside Wine, where a virtual desktop draws
// every window into one X window:
//   wintool find TITLE       waits (5 s at most) for a visible top-level window of that title and
//                            prints its outer rectangle, its client rectangle on the screen and
//                            whether it has a minimise, maximise and sizing frame
//   wintool count TITLE      how many visible top-level windows bear that title
//   wintool closebox TITLE   the screen point of that window's close button
//   wintool clipboard        the clipboard's text, UTF-8, line breaks as LF
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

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
    if (::IsWindowVisible(window) && search->title == std::wstring(text, static_cast<size_t>(n)))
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
    std::fprintf(stderr, "usage: wintool find|count|closebox TITLE | wintool clipboard\n");
    return 2;
}
