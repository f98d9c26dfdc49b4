#include "app/x11_selection.h"

#include <QGuiApplication>

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>

// Last: Xlib's macros would clash with names above.
#include <X11/Xlib.h>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
// As long as the toolkit waits for a selection's owner, for its answer and for each part.
constexpr std::chrono::milliseconds kOwnerWait{5000};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw)
{
    return {raw, &std::free};
}

class Connection {
public:
    explicit Connection(const char* display)
        : m_connection(xcb_connect(display, &m_screen))
    {
    }
    ~Connection() { xcb_disconnect(m_connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return m_connection; }
    bool ok() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_window_t root() const
    {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < m_screen && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        return screens.rem > 0 ? screens.data->root : XCB_NONE;
    }

    xcb_atom_t atom(std::string_view name) const
    {
        const auto answer = reply(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
        return answer ? answer->atom : XCB_NONE;
    }

    // The next event for which wanted() holds, skipping the others; nothing by the deadline.
    template <typename Wanted>
    Reply<xcb_generic_event_t> await(Wanted&& wanted, Clock::time_point deadline) const
    {
        xcb_flush(m_connection);
        for (;;) {
            while (auto event = reply(xcb_poll_for_event(m_connection))) {
                if (wanted(*event))
                    return event;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (!ok() || left.count() <= 0)
                return reply<xcb_generic_event_t>(nullptr);
            pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&socket, 1, static_cast<int>(left.count()));
        }
    }

private:
    int m_screen = 0;
    xcb_connection_t* m_connection;
};

int typeOf(const xcb_generic_event_t& event) { return event.response_type & 0x7f; }

class Request {
public:
    Request(const Connection& connection, xcb_atom_t selection)
        : m_x(connection)
        , m_selection(selection)
        , m_window(xcb_generate_id(connection.get()))
        , m_property(connection.atom("_ZERELVO_PASTE"))
        , m_incr(connection.atom("INCR"))
    {
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, m_window, connection.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    }
    ~Request() { xcb_destroy_window(m_x.get(), m_window); }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    enum class Answer { Text, Refused, Silent };

    // The head of the selection converted to target, into head: Refused when the owner
    // refuses that target (or there is no owner), Silent when it does not answer in time.
    Answer fetch(xcb_atom_t target, std::size_t headBytes, QByteArray& head)
    {
        xcb_convert_selection(m_x.get(), m_window, m_selection, target, m_property, XCB_CURRENT_TIME);
        const auto notified = m_x.await(
            [this, target](const xcb_generic_event_t& event) {
                const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
                return typeOf(event) == XCB_SELECTION_NOTIFY && notify.requestor == m_window &&
                       notify.target == target;
            },
            Clock::now() + kOwnerWait);
        if (!notified)
            return Answer::Silent;
        if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notified).property == XCB_NONE)
            return Answer::Refused;
        read(head, headBytes);
        if (m_type == XCB_NONE)
            return Answer::Refused;
        if (m_type != m_incr)
            return Answer::Text;
        head.clear(); // the INCR property holds the text's length
        return incremental(headBytes, head);
    }

private:
    // Appends to head what of the property fits in headBytes; the property's whole length.
    std::size_t read(QByteArray& head, std::size_t headBytes)
    {
        const std::size_t wanted = headBytes - std::min(headBytes, static_cast<std::size_t>(head.size()));
        const auto answer = reply(xcb_get_property_reply(
            m_x.get(),
            xcb_get_property(m_x.get(), 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             static_cast<std::uint32_t>((wanted + 3) / 4)),
            nullptr));
        if (!answer) {
            m_type = XCB_NONE;
            return 0;
        }
        m_type = answer->type;
        const auto length = static_cast<std::size_t>(xcb_get_property_value_length(answer.get()));
        head.append(static_cast<const char*>(xcb_get_property_value(answer.get())),
                    static_cast<qsizetype>(std::min(length, wanted)));
        // The owner goes on (or, after a transfer, is done) once the property is gone.
        xcb_delete_property(m_x.get(), m_window, m_property);
        return length + answer->bytes_after;
    }

    // The parts of an incremental transfer, until the empty one that ends it: the head kept,
    // the rest read and let go, so that the owner finishes as it would with any requestor.
    Answer incremental(std::size_t headBytes, QByteArray& head)
    {
        for (;;) {
            const auto part = m_x.await(
                [this](const xcb_generic_event_t& event) {
                    const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                    return typeOf(event) == XCB_PROPERTY_NOTIFY && changed.window == m_window &&
                           changed.atom == m_property && changed.state == XCB_PROPERTY_NEW_VALUE;
                },
                Clock::now() + kOwnerWait);
            if (!part)
                return head.isEmpty() ? Answer::Silent : Answer::Text;
            if (read(head, headBytes) == 0)
                return Answer::Text;
        }
    }

    const Connection& m_x;
    xcb_atom_t m_selection;
    xcb_window_t m_window;
    xcb_atom_t m_property;
    xcb_atom_t m_incr;
    xcb_atom_t m_type = XCB_NONE;
};

} // namespace

std::optional<QString> x11SelectionHead(std::string_view selection, std::size_t headBytes)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    const Connection connection(XDisplayString(x11->display()));
    if (!connection.ok())
        return std::nullopt;
    const xcb_atom_t utf8 = connection.atom("UTF8_STRING");
    const xcb_atom_t latin1 = connection.atom("STRING");
    Request request(connection, connection.atom(selection));
    QByteArray head;
    switch (request.fetch(utf8, headBytes, head)) {
    case Request::Answer::Text:
        return QString::fromUtf8(head);
    case Request::Answer::Silent:
        return QString();
    case Request::Answer::Refused:
        break;
    }
    // An owner of the days before UTF-8.
    if (request.fetch(latin1, headBytes, head) == Request::Answer::Text)
        return QString::fromLatin1(head);
    return QString();
}

} // namespace app
