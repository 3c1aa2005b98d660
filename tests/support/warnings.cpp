/*
 * Makes Qt's warnings count as test failures. The installed handler prints debug and info messages
 * and offers the rest to the live expectations, which enlist themselves when constructed and drop
 * out when destroyed.
 */
#include "support/warnings.h"

#include "support/printers.h"

namespace support {
namespace {

QList<ExpectedWarning*> expected;

void judge(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The search stops at the first expectation that accepts, so when two match, the one made
    // earlier takes the message.
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message << '\n';
    else if (std::ranges::none_of(expected,
                                  [&](ExpectedWarning* warning) { return warning->accept(message); }))
        ADD_FAILURE() << "Qt warned: " << message;
}

} // namespace

void failOnWarnings()
{
    qInstallMessageHandler(judge);
}

ExpectedWarning::ExpectedWarning(QString text, Certainty certainty)
    : m_text(std::move(text))
    , m_isOwed(certainty == MustCome)
{
    expected.append(this);
}

ExpectedWarning::~ExpectedWarning()
{
    expected.removeOne(this);
    EXPECT_FALSE(m_isOwed) << "no warning said " << m_text;
}

bool ExpectedWarning::accept(const QString& message)
{
    const bool matches = message.contains(m_text);
    // A debt once paid stays paid: later matches still pass, and a later mismatch does not bring
    // it back.
    m_isOwed = m_isOwed && !matches;
    return matches;
}

} // namespace support
