#include "exams/questions/choice/choice_question.h"

namespace exams {

QStringList ChoiceQuestion::examOptionList() const
{
    QStringList captions;
    for (const TermRef& option : item().ac)
        captions.append(captionOf(*option));
    return captions;
}

void ChoiceQuestion::pick(int index)
{
    if (!m_takesPicks)
        return;
    assign(m_picked, index);
    engine().upAnswer();
    optionTapped(*item().ac.at(index));
}

void ChoiceQuestion::judge()
{
    assign(m_takesPicks, false);
    engine().showResultState({item().ac.value(m_picked) == item().rightAc, item().right});
}

} // namespace exams
