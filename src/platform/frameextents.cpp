#include "platform/frameextents.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <array>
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

enum Atom { SupportingWmCheck, Supported, RequestFrameExtents, FrameExtents, AtomCount };
constexpr std::array<const char *, AtomCount> AtomNames = {
    "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS"};

xcb_connection_t *x11Connection() {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// All atoms in one round trip.
std::array<xcb_atom_t, AtomCount> internAtoms(xcb_connection_t *c) {
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < AtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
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

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t w) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A stale _NET_SUPPORTED outlives the window manager that wrote it; the check window proves
// that one is running now, and _NET_SUPPORTED that it will answer.
bool managerWillAnswer(xcb_connection_t *c, xcb_window_t root,
                       const std::array<xcb_atom_t, AtomCount> &atoms) {
    const auto onRoot = property(c, root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    const auto rootValue = cardinals(onRoot.get());
    if (rootValue.empty())
        return false;
    const auto onChild = property(c, rootValue[0], atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    const auto childValue = cardinals(onChild.get());
    if (childValue.empty() || childValue[0] != rootValue[0])
        return false;
    const auto supported = property(c, root, atoms[Supported], XCB_ATOM_ATOM, 4096);
    for (const uint32_t a : cardinals(supported.get()))
        if (a == atoms[RequestFrameExtents])
            return true;
    return false;
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest(QWidget *window) : m_window(window) {
    m_sent = send();
}

bool FrameExtentsRequest::send() {
    xcb_connection_t *c = x11Connection();
    if (!c)
        return false;
    const auto id = static_cast<xcb_window_t>(m_window->winId());
    const xcb_window_t root = rootOf(c, id);
    const auto atoms = internAtoms(c);
    if (!root || !managerWillAnswer(c, root, atoms))
        return false;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms[RequestFrameExtents];
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    return true;
}

QMargins FrameExtentsRequest::result() {
    if (!m_sent)
        return {};
    xcb_connection_t *c = x11Connection();
    const auto id = static_cast<xcb_window_t>(m_window->winId());
    const xcb_atom_t extents = internAtoms(c)[FrameExtents];
    // The answer is a property on our window. Qt's event thread owns the event queue, so poll
    // the property instead of waiting for its change notification.
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    do {
        const auto reply = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
        const auto e = cardinals(reply.get());
        if (e.size() == 4)
            return {int(e[0]), int(e[2]), int(e[1]), int(e[3])};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}
