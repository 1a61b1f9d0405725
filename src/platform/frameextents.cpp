#include "platform/frameextents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <thread>
#include <xcb/xcb.h>

namespace {

// Openbox answers within a few milliseconds; a window manager that promises to answer and then
// does not must not hold up the start for long.
constexpr auto AnswerTimeout = std::chrono::milliseconds(250);

struct Free {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name,
                                         xcb_atom_t type, uint32_t longs) {
    const auto cookie = xcb_get_property(c, 0, w, name, type, 0, longs);
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

std::span<const uint32_t> cardinals(const xcb_get_property_reply_t *reply) {
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const uint32_t *>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4};
}

// A stale _NET_SUPPORTED outlives the window manager that wrote it; the check window proves
// that one is running now.
bool windowManagerRunning(xcb_connection_t *c, xcb_window_t root) {
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = property(c, root, check, XCB_ATOM_WINDOW, 1);
    const auto rootValue = cardinals(onRoot.get());
    if (rootValue.empty())
        return false;
    const auto onChild = property(c, rootValue[0], check, XCB_ATOM_WINDOW, 1);
    const auto childValue = cardinals(onChild.get());
    return !childValue.empty() && childValue[0] == rootValue[0];
}

bool supports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t wanted) {
    const auto supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    for (const uint32_t a : cardinals(supported.get()))
        if (a == wanted)
            return true;
    return false;
}

} // namespace

QMargins predictFrameExtents(QWidget *window) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());

    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    if (!tree)
        return {};
    const xcb_window_t root = tree->root;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerRunning(c, root) || !supports(c, root, request))
        return {};

    const xcb_atom_t extentsAtom = atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    // The answer is a property on our window. Qt's event thread owns the event queue, so poll
    // the property instead of waiting for its change notification.
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    do {
        const auto reply = property(c, id, extentsAtom, XCB_ATOM_CARDINAL, 4);
        const auto e = cardinals(reply.get());
        if (e.size() == 4)
            return {int(e[0]), int(e[2]), int(e[1]), int(e[3])};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}
