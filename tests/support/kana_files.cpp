#include "support/kana_files.h"

#include "shell/config.h"
#include "support/paths.h"

namespace support::kana_files {
namespace {

using shell::Config;

toolkit::XmlDocument file(int number)
{
    const QString path = QString("%1/%2kana/%3.xml").arg(packageFolder(), Config::xmlAdress).arg(number);
    return toolkit::XmlDocument::parse(readFile(path)).value();
}

toolkit::Ref<records::WordItem> wordOf(const toolkit::XmlElement& line)
{
    return toolkit::makeRef<records::WordItem>({{"Asset/kana/word" + line.attribute("mp3"), {}, true},
                                                line.attribute("cn"),
                                                line.attribute("en"),
                                                line.attribute("ph"),
                                                line.attribute("ln"),
                                                line.attribute("wordType")});
}

} // namespace

records::KanaList row(int number)
{
    const toolkit::XmlDocument document = file(number);
    records::KanaList row;
    for (const auto& slide : document.root().children("slides")) {
        const toolkit::XmlElement line = slide.child("dialogLines");
        auto& kana = *row.emplace_back(toolkit::makeRef<records::KanaItem>());
        kana.cSub = line.attribute("cnSub");
        kana.mp3 = "Asset/kana/sound/" + kana.cSub + ".mp3";
        kana.isLoad = true;
        kana.img = slide.attribute("pictureUrl");
        kana.eSub = kana.jSub = line.attribute("jpSub");
        kana.leftSub = kana.eSub.section('/', 0, 0);
        kana.lSub = line.attribute((Config::isForeign ? Config::localLanguage : "cn") + "LmSub");
        kana.practiseTxt = line.attribute("practiseSub");
        kana.wordAc = toolkit::makeRef<records::WordList>();
        for (const auto& word : slide.child("wordList").children("slides"))
            kana.wordAc->append(wordOf(word.child("dialogLines")));
    }
    return row;
}

BasicsPage basicsPage(int number)
{
    const toolkit::XmlDocument document = file(number);
    BasicsPage page;
    for (const auto& element : document.root().child("UIAsset").children("UI"))
        page.uiArray.append({element.attribute("type"), element.attribute("content")});
    for (const auto& slide : document.root().children("slides")) {
        records::BasicsList& lines = page.msArray.emplace_back();
        for (const auto& line : slide.children("dialogLines")) {
            auto& item = *lines.emplace_back(toolkit::makeRef<records::BasicsItem>());
            item.mp3 = "Asset/kana/sound" + line.attribute("mp3Url");
            item.isLoad = true;
            item.eSub = line.attribute("jpSub");
            item.cSub = line.attribute("cnSub");
        }
    }
    return page;
}

} // namespace support::kana_files
