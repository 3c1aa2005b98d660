#include "support/real_kana.h"

#include "shell/config.h"
#include "support/paths.h"

#include <QDir>

namespace support {
namespace {

using shell::Config;

toolkit::Ref<records::KanaItem> kanaOf(const toolkit::XmlElement& slide)
{
    const toolkit::XmlElement line = slide.child("dialogLines");
    records::KanaItem kana;
    kana.img = slide.attribute("pictureUrl");
    kana.eSub = line.attribute("jpSub");
    kana.leftSub = kana.eSub.section('/', 0, 0);
    kana.rightSub = kana.eSub.section('/', 1);
    kana.cSub = line.attribute("cnSub");
    kana.practiseTxt = line.attribute("practiseSub");
    kana.lSub = line.attribute(Config::localLanguage.right(2) + "LmSub");
    kana.mp3 = "Asset/kana/sound/" + kana.cSub + ".mp3";
    kana.isLoad = true;
    return toolkit::makeRef(kana);
}

} // namespace

records::KanaList realKana(qsizetype count, qsizetype skipped)
{
    const QDir rows(packageFolder() + '/' + Config::xmlAdress + "kana");
    records::KanaList kana;
    for (const QString& name : rows.entryList({"???.xml"})) {
        const auto row = toolkit::XmlDocument::parse(readFile(rows.filePath(name))).value();
        for (const toolkit::XmlElement& slide : row.root().children("slides"))
            kana.append(kanaOf(slide));
    }
    return kana.mid(skipped, count);
}

} // namespace support
