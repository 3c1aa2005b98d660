/*
 * Settles the bar's colour once, at construction: the usual one, or on a PhoneX one that depends
 * on the bar's place.
 */
#include "shell/widgets/top_navigator_group.h"

#include "shell/config.h"

namespace shell {
namespace {

constexpr QRgb usualColor = 0x1F96D8;
constexpr QRgb tallHomeColor = 0x00A0E9;
constexpr QRgb tallLessonColor = 0x41C4F4;

} // namespace

TopNavigatorGroup::TopNavigatorGroup(QObject* host, Place place)
    : Panel(host)
    , m_isInLesson(place == Place::Lesson)
    , m_topColor(usualColor)
{
    if (Config::isPhonType() == PhoneType::PhoneX)
        m_topColor = m_isInLesson ? tallLessonColor : tallHomeColor;
}

} // namespace shell
