#include "support/pinger.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace support {
namespace {

/// Qt sends its answer to those who watch the root window itself.
constexpr uint32_t answersAt = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
constexpr int formatOfNumbers = 32;
/// Set in the type of an event that a client sent.
constexpr uint8_t sentByAClient = 0x80;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr),
        &std::free);
    if (!reply)
        throw std::runtime_error("The display does not know " + std::string(name));
    return reply->atom;
}

} // namespace

Pinger::Pinger(quint32 window)
    : m_connection(xcb_connect(nullptr, nullptr))
    , m_window(window)
{
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("The display cannot be reached");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &answersAt);
    m_protocols = atom(m_connection, "WM_PROTOCOLS");
    m_ping = atom(m_connection, "_NET_WM_PING");
    ask();
}

Pinger::~Pinger()
{
    xcb_disconnect(m_connection);
}

std::chrono::milliseconds Pinger::silence()
{
    if (!hasAnswer())
        return std::chrono::milliseconds(m_asked.elapsed());
    ++m_answers;
    ask();
    return {};
}

void Pinger::ask()
{
    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = formatOfNumbers;
    question.window = m_window;
    question.type = m_protocols;
    question.data.data32[0] = m_ping;
    question.data.data32[1] = ++m_question;
    question.data.data32[2] = m_window;
    // With no event named, the event goes to the client that made the window.
    xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&question));
    xcb_flush(m_connection);
    m_asked.start();
}

/// Reads what has come: the answer, the windows' comings and goings, and errors of a window that has gone.
bool Pinger::hasAnswer()
{
    bool isAnswered = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & ~sentByAClient) == XCB_CLIENT_MESSAGE) {
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event);
            isAnswered |= answer->type == m_protocols && answer->data.data32[0] == m_ping &&
                          answer->data.data32[1] == m_question && answer->data.data32[2] == m_window;
        }
        std::free(event);
    }
    return isAnswered;
}

} // namespace support
