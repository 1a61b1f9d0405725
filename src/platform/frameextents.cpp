// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "platform/frameextents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Openbox answers within a few milliseconds; a window manager that promises to answer and then
// does not must not hold up the start for long.
constexpr auto AnswerTimeout = std::chrono::milliseconds(250);

// xcb allocates its replies with malloc, so they must go back through free; delete would be the
// wrong counterpart.
struct Free {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

// The values index both AtomNames and the array internAtoms() returns, so a new atom needs its
// name at the same position, and AtomCount must stay last.
enum Atom {
    SupportingWmCheck,
    Supported,
    RequestFrameExtents,
    FrameExtents,
    WmState,
    WmStateFullScreen,
    WmStateMaximisedVert,
    WmStateMaximisedHorz,
    AtomCount
};
constexpr std::array<const char *, AtomCount> AtomNames = {"_NET_SUPPORTING_WM_CHECK",
                                                           "_NET_SUPPORTED",
                                                           "_NET_REQUEST_FRAME_EXTENTS",
                                                           "_NET_FRAME_EXTENTS",
                                                           "_NET_WM_STATE",
                                                           "_NET_WM_STATE_FULLSCREEN",
                                                           "_NET_WM_STATE_MAXIMIZED_VERT",
                                                           "_NET_WM_STATE_MAXIMIZED_HORZ"};

// Null when Qt runs on another platform than X11, such as Wayland. Callers take that as having
// nothing to ask.
xcb_connection_t *x11Connection() {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// All atoms in one round trip.
std::array<xcb_atom_t, AtomCount> internAtoms(xcb_connection_t *c) {
    // Sending and collecting stay in separate loops: fetching each reply right after its request
    // would wait for the server eight times instead of once.
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < AtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        // A failed request leaves XCB_ATOM_NONE, so the array keeps its order and length.
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// The length counts units of four bytes, not bytes. The result is null when the request fails, for
// instance because the window is gone.
Reply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name,
                                         xcb_atom_t type, uint32_t longs) {
    const auto cookie = xcb_get_property(c, 0, w, name, type, 0, longs);
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

// The span points into the reply, so the caller must keep the reply alive while reading it. A
// missing property has format 0 and gives an empty span, as a null reply does. The value length
// comes in bytes: 16 bytes are four values.
std::span<const uint32_t> cardinals(const xcb_get_property_reply_t *reply) {
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const uint32_t *>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4};
}

// The window's own root is asked for, which holds on a display with several screens too.
xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t w) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A stale _NET_SUPPORTED outlives the window manager that wrote it; the check window proves
// that one is running now, and _NET_SUPPORTED that it will answer.
bool managerSupports(xcb_connection_t *c, xcb_window_t root,
                     const std::array<xcb_atom_t, AtomCount> &atoms, xcb_atom_t feature) {
    const auto onRoot = property(c, root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    const auto rootValue = cardinals(onRoot.get());
    if (rootValue.empty())
        return false;
    // The check window must carry the same property and name itself in it. If it went away with
    // its manager, the request fails and childValue is empty; if its id now belongs to another
    // window, the comparison fails.
    const auto onChild = property(c, rootValue[0], atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    const auto childValue = cardinals(onChild.get());
    if (childValue.empty() || childValue[0] != rootValue[0])
        return false;
    const auto supported = property(c, root, atoms[Supported], XCB_ATOM_ATOM, 4096);
    for (const uint32_t a : cardinals(supported.get()))
        if (a == feature)
            return true;
    return false;
}

bool managerWillAnswer(xcb_connection_t *c, xcb_window_t root,
                       const std::array<xcb_atom_t, AtomCount> &atoms) {
    return managerSupports(c, root, atoms, atoms[RequestFrameExtents]);
}

// Whether a running manager says nothing of frames: one that does not run says nothing either,
// but frames nothing.
bool managerRunsSilent(xcb_connection_t *c, xcb_window_t root,
                       const std::array<xcb_atom_t, AtomCount> &atoms) {
    const auto onRoot = property(c, root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    if (cardinals(onRoot.get()).empty())
        return false;
    return !managerSupports(c, root, atoms, atoms[FrameExtents]);
}

// A frame window with an alpha channel may be drawn with a shadow around what the user sees as
// the frame (weston's XWayland draws one of 32 px, and says nothing of it). The shadow is never
// opaque: the frame the user sees starts at the first opaque pixel from the window's edge.
constexpr uint8_t ArgbDepth = 32;

QMargins bordered(int width) {
    return {width, width, width, width};
}

// The pixels of a strip of `window`, as 32-bit values in the machine's byte order; none when the
// server cannot give them.
std::optional<std::vector<uint32_t>> strip(xcb_connection_t *c, xcb_window_t window,
                                           const QRect &r) {
    if (r.isEmpty())
        return std::vector<uint32_t>();
    const auto cookie =
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(r.x()), int16_t(r.y()),
                      uint16_t(r.width()), uint16_t(r.height()), ~0u);
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(c, cookie, nullptr));
    const auto count = static_cast<std::size_t>(r.width()) * std::size_t(r.height());
    if (!image || image->depth != ArgbDepth ||
        std::size_t(xcb_get_image_data_length(image.get())) < count * 4)
        return std::nullopt;
    const bool msbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    const uint8_t *bytes = xcb_get_image_data(image.get());
    std::vector<uint32_t> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t *p = bytes + 4 * i;
        pixels[i] = msbFirst
                        ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                        : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    return pixels;
}

bool opaque(uint32_t pixel) {
    return (pixel >> 24) == 0xff;
}

// How many pixels of `pixels`, read from the window's edge inwards, are not yet opaque; all of
// them when none is.
int transparentRun(const std::vector<uint32_t> &pixels, bool fromEnd) {
    const auto n = static_cast<int>(pixels.size());
    for (int i = 0; i < n; ++i)
        if (opaque(pixels[std::size_t(fromEnd ? n - 1 - i : i)]))
            return i;
    return n;
}

// The frame around `inner` (the client area within the frame window of `size`) without the
// transparent rim, measured on the row and the column through the client's centre, away from
// the rounded corners. None while the manager has drawn nothing opaque yet.
std::optional<QMargins> shadowless(xcb_connection_t *c, xcb_window_t frame, const QSize &size,
                                   const QRect &inner) {
    const int row = inner.center().y();
    const int column = inner.center().x();
    const auto left = strip(c, frame, QRect(0, row, inner.left(), 1));
    const auto right =
        strip(c, frame, QRect(inner.right() + 1, row, size.width() - inner.right() - 1, 1));
    const auto top = strip(c, frame, QRect(column, 0, 1, inner.top()));
    const auto bottom =
        strip(c, frame, QRect(column, inner.bottom() + 1, 1, size.height() - inner.bottom() - 1));
    if (!left || !right || !top || !bottom)
        return std::nullopt;
    const QMargins rim(transparentRun(*left, false), transparentRun(*top, false),
                       transparentRun(*right, true), transparentRun(*bottom, true));
    const QMargins around(inner.left(), inner.top(), size.width() - inner.right() - 1,
                          size.height() - inner.bottom() - 1);
    // Nothing opaque anywhere around the client: not drawn yet, or all shadow.
    if (rim == around)
        return std::nullopt;
    return around - rim;
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest(QWidget *window) : m_window(window) {
    // Sent at once, so the time until result() is called counts towards the manager's answer.
    m_sent = send();
}

bool FrameExtentsRequest::send() {
    xcb_connection_t *c = x11Connection();
    if (!c)
        return false;
    // winId() creates the native window if there is none yet, so the request can be made before
    // the window is shown.
    const auto id = static_cast<xcb_window_t>(m_window->winId());
    const xcb_window_t root = rootOf(c, id);
    const auto atoms = internAtoms(c);
    // Without this test result() would wait out the whole timeout for a manager that never
    // answers.
    if (!root || !managerWillAnswer(c, root, atoms))
        return false;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms[RequestFrameExtents];
    // The message goes to the root window, although it speaks of ours: the manager listens there,
    // and these two masks are what make the server deliver it to the manager.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // xcb only buffers requests. Unflushed, this one might not leave until a later call, and the
    // head start would be lost.
    xcb_flush(c);
    return true;
}

QMargins FrameExtentsRequest::result() {
    if (!m_sent)
        return {};
    // The wait happens once, and its outcome is kept even when it is a timeout. A second call
    // therefore returns at once, with empty margins if no answer came.
    if (!m_waited) {
        m_waited = true;
        m_answer = waitForAnswer();
    }
    return m_answer.value_or(QMargins());
}

std::optional<QMargins> FrameExtentsRequest::waitForAnswer() const {
    xcb_connection_t *c = x11Connection();
    const auto id = static_cast<xcb_window_t>(m_window->winId());
    const xcb_atom_t extents = internAtoms(c)[FrameExtents];
    // The answer is a property on our window. Qt's event thread owns the event queue, so poll
    // the property instead of waiting for its change notification.
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    // The property is read before the clock is looked at, so an answer that is already there is
    // found without any sleep.
    do {
        const auto reply = property(c, id, extents, XCB_ATOM_CARDINAL, 4);
        const auto e = cardinals(reply.get());
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom. Values of 1, 2, 20, 3 thus become QMargins(1, 20, 2, 3).
        if (e.size() == 4)
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// True only when the manager was asked and the time ran out. result() is called for its effect of
// filling m_answer, so this may block as long as a first result() does.
bool FrameExtentsRequest::answerLate() {
    if (!m_sent)
        return false;
    result();
    return !m_answer;
}

FrameWatch::FrameWatch(QWidget *window, Handlers handlers) : m_handlers(std::move(handlers)) {
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    m_window = static_cast<xcb_window_t>(window->winId());
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, m_window), nullptr));
    if (!tree)
        return;
    // The starting point for the later comparisons: a parent other than the root means the window
    // sits inside a frame. Reparent events keep m_parent current from here on.
    m_root = tree->root;
    m_parent = tree->parent;
    const auto atoms = internAtoms(c);
    m_extentsAtom = atoms[FrameExtents];
    m_stateAtom = atoms[WmState];
    m_fullScreenAtom = atoms[WmStateFullScreen];
    m_maximisedAtoms[0] = atoms[WmStateMaximisedVert];
    m_maximisedAtoms[1] = atoms[WmStateMaximisedHorz];
    // Qt already selects property and structure changes on its windows: filtering its own
    // stream of events costs no request, and Qt still handles every one of them itself.
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Set last, when the ids and atoms are in place; clientOnScreen(), configure() and
    // unannouncedFrame() test it before using them.
    m_installed = true;
}

FrameWatch::~FrameWatch() {
    // The application object may already be gone when the watch is destroyed, and then there is no
    // filter list to leave.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::optional<QRect> FrameWatch::clientOnScreen() const {
    xcb_connection_t *c = x11Connection();
    if (!m_installed || !c)
        return std::nullopt;
    // Both requests go out before either reply is awaited, which saves a round trip. The
    // geometry's own x and y are relative to the parent, so the position comes from translating
    // the window's corner to the root.
    const auto geometryCookie = xcb_get_geometry(c, m_window);
    const auto originCookie = xcb_translate_coordinates(c, m_window, m_root, 0, 0);
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, originCookie, nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

void FrameWatch::configure(const QRect &rect) const {
    xcb_connection_t *c = x11Connection();
    if (!m_installed || !c)
        return;
    // The values must stand in the order of the mask's bits: x, y, width, height. A negative
    // position survives the cast, because the server reads the same bits as a signed number.
    const std::array<uint32_t, 4> values = {
        static_cast<uint32_t>(rect.x()), static_cast<uint32_t>(rect.y()),
        static_cast<uint32_t>(rect.width()), static_cast<uint32_t>(rect.height())};
    xcb_configure_window(c, m_window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(c);
}

FrameWatch::Unannounced FrameWatch::unannouncedFrame() const {
    xcb_connection_t *c = x11Connection();
    if (!m_installed || !c || m_parent == m_root)
        return {};
    // Asked again: a manager started since may announce frames after all.
    const auto atoms = internAtoms(c);
    if (managerRunsSilent(c, m_root, atoms))
        return frameShown(std::nullopt);
    const auto reply = property(c, m_window, m_extentsAtom, XCB_ATOM_CARDINAL, 4);
    const auto v = cardinals(reply.get());
    if (v.size() != 4)
        return {};
    return frameShown(QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])));
}

QMargins FrameWatch::announcedAsShown(const QMargins &announced) const {
    if (m_shadowed && m_shadowed->announced == announced)
        return m_shadowed->shown;
    const auto seen = frameShown(announced);
    if (seen.frame)
        return *seen.frame;
    // Until the frame is drawn the manager's word is all there is.
    if (seen.undrawn && m_handlers.undrawn)
        m_handlers.undrawn();
    return announced;
}

FrameWatch::Unannounced FrameWatch::frameShown(const std::optional<QMargins> &announced) const {
    xcb_connection_t *c = x11Connection();
    if (!m_installed || !c || m_parent == m_root)
        return {};
    xcb_window_t outer = m_window;
    for (;;) {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr));
        if (!tree)
            return {};
        if (tree->parent == m_root || tree->parent == XCB_WINDOW_NONE)
            break;
        outer = tree->parent;
    }
    const auto client = clientOnScreen();
    Reply<xcb_get_geometry_reply_t> frame(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr));
    if (!client || !frame)
        return {};
    // The frame's border is part of the frame too.
    const QRect whole(frame->x, frame->y, frame->width + 2 * frame->border_width,
                      frame->height + 2 * frame->border_width);
    const QMargins around(client->left() - whole.left(), client->top() - whole.top(),
                          whole.right() - client->right(), whole.bottom() - client->bottom());
    // A manager that counts less than its whole window, or draws no alpha in it, has announced
    // what shows.
    if (announced && (*announced != around || frame->depth != ArgbDepth))
        return {};
    if (frame->depth != ArgbDepth)
        return {around};
    // The client area within the frame window, past its border.
    const QRect inner =
        client->translated(-whole.topLeft() - QPoint(frame->border_width, frame->border_width));
    const auto seen = shadowless(c, outer, QSize(frame->width, frame->height), inner);
    if (!seen)
        return {std::nullopt, true};
    const QMargins shown = *seen + bordered(frame->border_width);
    if (!announced)
        return {shown};
    if (shown == *announced)
        return {};
    m_shadowed = Shadowed{*announced, shown};
    return {shown};
}

bool FrameWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const bool synthetic = event->response_type & 0x80;
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (e->window == m_window && e->atom == m_stateAtom) {
            noticeState();
            break;
        }
        // A manager that ends deletes it; the next one announces its own frame.
        if (e->window != m_window || e->atom != m_extentsAtom || e->state != XCB_PROPERTY_NEW_VALUE)
            break;
        const auto reply = property(x11Connection(), m_window, m_extentsAtom, XCB_ATOM_CARDINAL, 4);
        const auto v = cardinals(reply.get());
        if (v.size() == 4 && m_handlers.frame)
            m_handlers.frame(
                announcedAsShown(QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]))));
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
        if (e->window != m_window)
            break;
        m_parent = e->parent;
        if (m_handlers.reparented)
            m_handlers.reparented(m_parent != m_root);
        if (m_parent == m_root && m_handlers.moved)
            m_handlers.moved(QPoint(e->x, e->y), false);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        // Inside a frame the server reports the position within the frame, which stays put
        // while the frame moves; the manager tells where on the screen with an event of its own.
        // Whether a manager's word counts yet is the placement's to judge.
        if (e->window == m_window && (synthetic || m_parent == m_root) && m_handlers.moved)
            m_handlers.moved(QPoint(e->x, e->y), synthetic);
        break;
    }
    default:
        break;
    }
    return false;
}

void FrameWatch::noticeState() const {
    if (!m_handlers.enlarged)
        return;
    const auto reply = property(x11Connection(), m_window, m_stateAtom, XCB_ATOM_ATOM, 64);
    bool enlarged = false;
    // One maximised direction is enough: a window maximised only vertically counts as enlarged.
    for (const uint32_t a : cardinals(reply.get()))
        enlarged = enlarged || a == m_fullScreenAtom || a == m_maximisedAtoms[0] ||
                   a == m_maximisedAtoms[1];
    m_handlers.enlarged(enlarged);
}

void placeClientInDevicePixels(QWidget *window, const QRect &device) {
    xcb_connection_t *c = x11Connection();
    if (!c || !window->windowHandle())
        return;
    const auto w = static_cast<xcb_window_t>(window->winId());
    // Qt's own hints, in its rounding of the logical size, with the fixed size made the device
    // one: a window manager holds the window to them, and would round it back.
    enum { Flags, MinWidth = 5, MinHeight, MaxWidth, MaxHeight, BaseWidth = 15, BaseHeight };
    constexpr std::size_t HintCount = 18;
    constexpr uint32_t MinSize = 16, MaxSize = 32, BaseSize = 256;
    std::array<uint32_t, HintCount> hints{};
    const auto current =
        property(c, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, HintCount);
    const auto values = cardinals(current.get());
    std::copy_n(values.begin(), std::min(values.size(), HintCount), hints.begin());
    const auto width = static_cast<uint32_t>(device.width());
    const auto height = static_cast<uint32_t>(device.height());
    hints[Flags] |= MinSize | MaxSize | BaseSize;
    hints[MinWidth] = hints[MaxWidth] = hints[BaseWidth] = width;
    hints[MinHeight] = hints[MaxHeight] = hints[BaseHeight] = height;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, HintCount, hints.data());
    const std::array<uint32_t, 4> geometry = {static_cast<uint32_t>(device.x()),
                                              static_cast<uint32_t>(device.y()), width, height};
    xcb_configure_window(c, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         geometry.data());
    xcb_flush(c);
}
