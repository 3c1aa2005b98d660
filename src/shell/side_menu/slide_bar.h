/*
 * Declares one panel that holds its drawer, mask, switches and most of its overlays by value and
 * hands them to QML as constant properties. Calls from QML either move the drawer, and then end in
 * moveTo(), or raise an overlay. m_hasMove tells which way the drawer was last sent, while the
 * effects tell whether it is still on its way. The favourites panel and the language callback come
 * in through SideMenuLinks.
 */
#pragma once

#include "shell/side_menu/custom_slide_button.h"
#include "shell/side_menu/feed_back_group.h"
#include "shell/side_menu/mother_langue.h"
#include "shell/side_menu/private_group.h"
#include "toolkit/panels/navigator.h"

namespace shell {

/// The side menu: a drawer of switches and entries, and the overlays that those entries open.
class SlideBar : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(toolkit::Panel* slideBar READ slideBar CONSTANT)
    Q_PROPERTY(toolkit::Panel* maskRect READ maskRect CONSTANT)
    Q_PROPERTY(qreal drawerWidth READ drawerWidth CONSTANT)
    Q_PROPERTY(shell::CustomSlideButton* localLoop READ localLoop CONSTANT)
    Q_PROPERTY(shell::CustomSlideButton* allLoop READ allLoop CONSTANT)
    Q_PROPERTY(shell::CustomSlideButton* lmControl READ lmControl CONSTANT)
    Q_PROPERTY(shell::CustomSlideButton* backMusic READ backMusic CONSTANT)
    Q_PROPERTY(toolkit::Panel* messageGroup READ messageGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* langueView READ langueView CONSTANT)
    Q_PROPERTY(toolkit::Panel* feeBack READ feeBack CONSTANT)
    Q_PROPERTY(toolkit::Panel* privateGroup READ privateGroup CONSTANT)
    Q_PROPERTY(bool hasLessonRows MEMBER m_hasLessonRows NOTIFY changed)
    Q_PROPERTY(bool hasPrGroup MEMBER m_hasPrGroup NOTIFY changed)
public:
    enum class Direction { Left, Right };

    SlideBar(toolkit::View* host, const SideMenuLinks& links);

    /// Opens a closed menu and closes an open one.
    Q_INVOKABLE void clickMove();
    /// Left opens, Right closes. Ignored while the drawer moves or a switch is pressed.
    void moveTo(Direction direction);
    /// True from the start of an opening to the start of the next closing.
    bool hasMove() const { return m_hasMove; }
    /// Shows the rows that the mother language has.
    void changeVisible();
    // Takes this menu's listeners off the switches and then cleans each switch. From then on a
    // switch no longer reaches Config through this menu.
    void cleanEvent();

    Q_INVOKABLE void close() { moveTo(Direction::Right); }
    // Closes on a positive offset and ignores zero and negative ones, so a swipe cannot open the
    // menu.
    Q_INVOKABLE void swipe(int offset);
    Q_INVOKABLE void showCollect() { m_messageGroup->setVisible(true); }
    Q_INVOKABLE void showLanguages() { m_langueView.setVisible(true); }
    Q_INVOKABLE void showFeedback() { m_feeBack.setVisible(true); }
    Q_INVOKABLE void showUserAgreement() { showText(PrivateGroup::Kind::Use); }
    Q_INVOKABLE void showPrivacyPolicy() { showText(PrivateGroup::Kind::Private); }

    Panel* slideBar() { return &m_slideBar; }
    Panel* maskRect() { return &m_maskRect; }
    qreal drawerWidth() const;
    CustomSlideButton* localLoop() { return &m_localLoop; }
    CustomSlideButton* allLoop() { return &m_allLoop; }
    CustomSlideButton* lmControl() { return &m_lmControl; }
    CustomSlideButton* backMusic() { return &m_backMusic; }
    Panel* messageGroup() { return m_messageGroup; }
    MotherLangue* langueView() { return &m_langueView; }
    FeedBackGroup* feeBack() { return &m_feeBack; }
    PrivateGroup* privateGroup() { return &m_privateGroup; }

private:
    // isCanMove() and cleanEvent() go through this list, so a new switch has to be added here as
    // well as in slideIn() and hearSwitches(), which name each one.
    std::array<CustomSlideButton*, 4> switches()
    {
        return {&m_localLoop, &m_allLoop, &m_lmControl, &m_backMusic};
    }
    bool isMoving() const { return m_move1.isPlaying() || m_move2.isPlaying(); }
    bool isCanMove();
    void slideIn();
    void slideOut();
    void hearSwitches();
    void keepSwitch(const QString& key, bool isOn, const QString& switchName);
    void showText(PrivateGroup::Kind kind);

    // The drawer and the mask stand before the effects, which take their addresses: they are made
    // earlier and destroyed later.
    Panel m_slideBar{this, Hidden};
    Panel m_maskRect{this, Hidden};
    // Both moves drive the x of the same panel, so they must not play together; the isMoving()
    // test in moveTo() keeps them apart.
    toolkit::Effect m_move1;
    toolkit::Effect m_move2;
    toolkit::Effect m_maskFade;
    bool m_hasMove = false;
    bool m_hasLessonRows = true;
    // Has to start true, because changeVisible() can keep or clear it but not set it.
    bool m_hasPrGroup = true;

    CustomSlideButton m_localLoop;
    CustomSlideButton m_allLoop;
    CustomSlideButton m_lmControl;
    CustomSlideButton m_backMusic;

    // Made by the links as a child of this panel, so nothing here deletes it.
    Panel* m_messageGroup;
    MotherLangue m_langueView;
    FeedBackGroup m_feeBack{this};
    PrivateGroup m_privateGroup{this, Hidden};
};

} // namespace shell
