#pragma once

#include "toolkit/data/xml.h"

namespace shell {

/// One fetch of the remote notice. It reports the fresh notice, or else the stored one, or else nothing.
class SendMessage {
public:
    SendMessage(const QString& address, toolkit::XmlDocument::Delivery report);

private:
    platform::Pending m_fetch;
};

} // namespace shell
