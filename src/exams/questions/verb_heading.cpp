/*
 * Joins the opening, the verb, the closing quotation mark and the tense into one heading.
 */
#include "exams/questions/verb_heading.h"

#include "shell/config.h"

namespace exams {

using shell::Config;

QString verbHeading(const QString& opening, const ExamItem& question, const QString& chineseLink)
{
    // tenseNum is an index into this list; outside 0 to 2, value() yields an empty string.
    const QStringList tenseArray = {Config::text("exam.q"), Config::text("exam.r"), Config::text("exam.s")};
    return opening + question.verb->eSub + '"' + (Config::isForeign ? ", " : chineseLink) +
           tenseArray.value(question.tenseNum) + Config::text("exam.u");
}

} // namespace exams
