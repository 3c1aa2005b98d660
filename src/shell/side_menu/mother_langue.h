#pragma once

#include "shell/side_menu/side_menu_links.h"

namespace shell {

/// Lets the learner pick the mother language, and applies it.
class MotherLangue : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the side menu")
    Q_PROPERTY(QStringList languelist READ languelist CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QString chooseStr READ chooseStr NOTIFY changed)
    Q_PROPERTY(QString sure READ sure NOTIFY changed)
public:
    /// Bubbles, after a change has been applied and saved.
    static inline const QString CHANGE_LANGUE = "changeLangue";

    MotherLangue(QObject* host, std::function<void()> languageChanged);

    void setVisible(bool visible) override;

    /// Each language's name, in that language.
    QStringList languelist() const;
    /// -1 while no row is selected.
    int selectedIndex() const { return m_selectedIndex; }
    /// The prompt and the confirm caption, in the selected row's language.
    QString chooseStr() const;
    QString sure() const;

    Q_INVOKABLE void select(int row) { assign(m_selectedIndex, row); }
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void close() { setVisible(false); }

private:
    std::function<void()> m_languageChanged;
    int m_selectedIndex = -1;
};

} // namespace shell
