/*
 * Lets the user pick a native language and makes it the app's. The rows table drives everything:
 * its order gives the indexes of the selection and of the list of names, and the prompts follow
 * the selected row. Nothing changes outside the panel until confirm.
 */
#include "shell/side_menu/mother_langue.h"

#include "shell/config.h"

namespace shell {
namespace {

struct Row {
    QString str;
    QString text;
    QString sure;
    QString choose;
};

const QList<Row> rows{
    {"cn", "中文简体", "确定", "请选择你的母语"},
    {"trcn", "中文繁体", "確定", "請選擇你的母語"},
    {"en", "English", "Confirm", "Select your native language"},
    {"ko", "한국어", "확인", "모국어를 선택하세요"},
    {"fr", "Français", "Confirmer", "Veuillez choisir votre langue maternelle"},
    {"vi", "Tiếng Việt", "Xác nhận", "Vui lòng chọn ngôn ngữ mẹ đẻ của bạn"},
    {"idn", "Bahasa Indonesia", "Konfirmasi", "Pilih bahasa ibu Anda"},
};

int rowOf(const QString& code)
{
    // Gives -1 for an unknown code, which the lookups by index take as no selection.
    const auto row = std::ranges::find(rows, code, &Row::str);
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

Row rowOrEnglish(int index)
{
    // An index outside the table, such as -1, falls back to English, so the "en" row has to stay
    // in it.
    return rows.value(index, rows[rowOf("en")]);
}

} // namespace

MotherLangue::MotherLangue(QObject* host, std::function<void()> languageChanged)
    : Panel(host, Hidden)
    , m_languageChanged(std::move(languageChanged))
{
}

void MotherLangue::setVisible(bool visible)
{
    // Opening selects the current language again and so discards a choice that was never
    // confirmed.
    if (visible)
        select(rowOf(Config::localLanguage));
    Panel::setVisible(visible);
}

QStringList MotherLangue::languelist() const
{
    QStringList names;
    for (const Row& row : rows)
        names.append(row.text);
    return names;
}

QString MotherLangue::chooseStr() const
{
    return rowOrEnglish(m_selectedIndex).choose;
}

QString MotherLangue::sure() const
{
    return rowOrEnglish(m_selectedIndex).sure;
}

void MotherLangue::confirm()
{
    // With no valid selection the default row has an empty code, and the panel stays open.
    const QString code = rows.value(m_selectedIndex).str;
    if (code.isEmpty())
        return;

    if (code != Config::localLanguage) {
        // The language is set before the callback and the event, since the listeners load their
        // content by it.
        Config::setMotherLanguage(code);
        Config::per().set(Config::Key::localLanguage, code);
        m_languageChanged();
        Config::per().save();
        dispatchEvent(CHANGE_LANGUE, toolkit::Event::Bubbles);
    }
    if (!Config::isSingle)
        close();
}

} // namespace shell
