#pragma once

#include "lessons/store/lesson.h"
#include "lessons/widgets/row_list.h"

namespace lessons {

/// What the subtitles show. Romaji go with the Japanese, while the learner wants them.
enum class SubMode : unsigned { Translation = 0, Both = 1, Japanese = 2 };

/// The subtitles: the lines of one page.
class SubGroup : public lessons::RowList {
public:
    using RowList::RowList;

    void setAc(const Lines& lines, SubMode mode);
    /// Composes the kept lines again, with the Japanese last.
    void setLmAc();
    void setPlay(int line) { select(line); }
    void clean();

private:
    enum class Order { JapaneseFirst, JapaneseLast };

    void compose(Order order);

    Lines m_subArray;
    SubMode m_subNum = SubMode::Both;
};

} // namespace lessons
