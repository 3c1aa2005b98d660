/*
 * Keeps two things apart: whether the dialog is visible, and whether the text frame is open, which
 * holds exactly while m_kind has a value. Agreement is read from the store on each question, so
 * what agree() sets there counts at once for url() and closeText().
 */
#include "shell/side_menu/private_group.h"

#include "shell/config.h"
#include "toolkit/runtime.h"

namespace shell {
namespace {

const QString hasSureKey = "hasSure";

bool hasAgreed()
{
    return Config::per().read<bool>(hasSureKey).value_or(false);
}

} // namespace

PrivateGroup::PrivateGroup(QObject* host, Visibility visibility)
    : Panel(host, hasAgreed() ? Hidden : visibility)
{
}

QString PrivateGroup::url() const
{
    return hasAgreed() ? "" : "Asset/private.png";
}

QString PrivateGroup::title() const
{
    if (m_kind == Kind::UseQuestion)
        return Config::text("feed.h");
    return m_kind == Kind::Use ? Config::text("feed.f") : Config::text("feed.g");
}

void PrivateGroup::open(Kind kind)
{
    // Emptied first, so that the previous text does not stand under the new title during the read.
    // A failed read leaves it empty.
    assign(m_text, {});
    assign(m_kind, kind);
    m_textRead = toolkit::device().files.read(
        "agreements/" + toolkit::nameOf(kind) + ".txt",
        [this](const auto& bytes) { assign(m_text, QString::fromUtf8(bytes.value_or(""))); });
}

void PrivateGroup::setUnVisible()
{
    m_textRead.cancel();
    assign(m_kind, std::nullopt);
}

void PrivateGroup::dismiss()
{
    setVisible(false);
    setUnVisible();
}

void PrivateGroup::agree()
{
    setVisible(false);
    Config::per().set(hasSureKey, true);
    Config::per().save();
}

void PrivateGroup::refuse()
{
    toolkit::device().system.endApplication();
}

void PrivateGroup::closeText()
{
    // With nothing left to agree to, the dialog goes too; otherwise the learner returns to the
    // prompt.
    if (m_kind == Kind::UseQuestion || hasAgreed())
        dismiss();
    else
        setUnVisible();
}

} // namespace shell
