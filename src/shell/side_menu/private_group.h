#pragma once

#include "platform/pending.h"
#include "toolkit/display/stage.h"
#include "toolkit/panels/panel.h"

namespace shell {

/// Asks the learner to accept the user agreement and the privacy policy, and shows the packaged texts.
class PrivateGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(bool showGroup READ showGroup NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT)
public:
    enum class Kind { Use, Private, UseQuestion };
    Q_ENUM(Kind)

    /// Once the learner has agreed it starts hidden, whatever `visibility` says.
    PrivateGroup(QObject* host, Visibility visibility);

    /// The prompt's picture; empty once the learner has agreed.
    QString url() const;
    /// Whether the frame with a text is open.
    bool showGroup() const { return m_kind.has_value(); }
    QString title() const;
    QString text() const { return m_text; }
    /// The texts are written in simplified Chinese, for every mother language.
    QString textFamily() const { return toolkit::Stage::textFamilyOf("cn"); }

    void open(Kind kind);
    /// Hides the text frame, and leaves the dialog as it is.
    void setUnVisible();
    /// Hides the dialog with its text frame.
    void dismiss();

    Q_INVOKABLE void agree();
    Q_INVOKABLE void refuse();
    Q_INVOKABLE void openUserAgreement() { open(Kind::Use); }
    Q_INVOKABLE void openPrivacyPolicy() { open(Kind::Private); }
    Q_INVOKABLE void closeText();

private:
    std::optional<Kind> m_kind;
    QString m_text;
    platform::Pending m_textRead;
};

} // namespace shell
