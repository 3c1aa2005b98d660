#pragma once

#include "toolkit/runtime.h"

/// Ways to damage a value: blindly, or so that it still parses but says something unexpected.
namespace faults {

QByteArray mutatedXml(QByteArray xml, toolkit::Random& random);
QByteArray mutatedCbor(const QByteArray& cbor, toolkit::Random& random);

} // namespace faults
