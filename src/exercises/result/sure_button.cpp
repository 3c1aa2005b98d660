#include "exercises/result/sure_button.h"

#include "exercises/control_exam.h"
#include "shell/config.h"

namespace exercises {
namespace {

using shell::Config;

struct Colors {
    QRgb face;
    QRgb edge;
    QRgb text;
};

Colors colorsOf(SureButton::Type type)
{
    constexpr Colors grey{0xE4E4E4, 0xE4E4E4, 0xAEAEAE};
    constexpr Colors green{0x6BCA30, 0x61A527, 0xFFFFFF};
    constexpr Colors red{0xFA5551, 0xE23C30, 0xFFFFFF};
    return type == SureButton::Type::Disable ? grey : type == SureButton::Type::Wrong ? red : green;
}

} // namespace

SureButton::SureButton(QObject* host, bool isLast)
    : Panel(host)
    , m_isLast(isLast)
    // A caption left over from another language would be no command at all.
    , m_texts(Config::language.addNotifier([this] { emit changed(); }))
{
    setEnabled(false);
}

void SureButton::setButtonType(Type type)
{
    assign(m_buttonType, type);
    setEnabled(type != Type::Disable);
}

QString SureButton::buttonText() const
{
    if (m_buttonType == Type::Disable || m_buttonType == Type::Sure)
        return ControlExam::checkCommand();
    return m_isLast ? ControlExam::restartCommand() : ControlExam::nextCommand();
}

QColor SureButton::faceColor() const
{
    return colorsOf(m_buttonType).face;
}

QColor SureButton::edgeColor() const
{
    return colorsOf(m_buttonType).edge;
}

QColor SureButton::textColor() const
{
    return colorsOf(m_buttonType).text;
}

void SureButton::tap()
{
    ControlExam::getInstance().estimateExam(buttonText());
}

} // namespace exercises
