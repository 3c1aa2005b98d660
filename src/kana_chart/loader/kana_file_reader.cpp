/*
 * Turns the XML of a content file into a KanaFile. readKanaFile takes the title and page, then
 * lets addSlide handle the slides one by one according to the kind of content, and finally adds
 * the page recording for Chinese phonetic lessons. Records are shared by reference between the
 * lists, so a change made through a download queue shows in the slide lists too. A result with
 * nothing to show is refused, and the loader then neither stores nor announces it.
 */
#include "kana_chart/loader/kana_file_reader.h"

#include "toolkit/runtime.h"

#include <QDir>

namespace kana_chart {
namespace {

using namespace records;
using toolkit::makeRef;
using toolkit::XmlElement;

constexpr unsigned lastPlainRow = 235;
constexpr unsigned lastVoicedRow = 329;
// Counted in characters of the "ph" attribute: twelve are kept, thirteen are not.
constexpr int longestWord = 12;

const QString soundFolder = "Asset/kana/sound";
const QString wordFolder = "Asset/kana/word";

QString inDownloadFolder(const QString& path)
{
    // cleanPath merges the double slash that arises when the path already starts with one, as the
    // page recording's does.
    return QDir::cleanPath(toolkit::device().files.storageFolder() + toolkit::settings().kanaMediaFolder +
                           '/' + path);
}

// The attribute depends on row and language. In row 225, "en" reads enLmSub and a language
// containing "cn" reads cnLmSub. In row 325, Chinese gets practiseSub and lmSub on two lines and
// other languages get nothing. Rows above 329 have no tip.
QString memoryTip(const XmlElement& line, const FileName& name)
{
    const unsigned row = name.rowNumber();
    if (row <= lastPlainRow)
        return line.attribute((name.isChinese() ? "cn" : name.language) + "LmSub");
    if (row <= lastVoicedRow && name.isChinese())
        return line.attribute("practiseSub") + '\n' + line.attribute("lmSub");
    return {};
}

WordItem readWord(const XmlElement& line)
{
    WordItem word;
    // Joined without a slash, so the attribute has to bring its own. The sound is packaged, hence
    // isLoad below.
    word.mp3 = wordFolder + line.attribute("mp3");
    word.isLoad = true;
    word.cSub = line.attribute("cn");
    word.en = line.attribute("en");
    word.eSub = line.attribute("ph");
    word.lSub = line.attribute("ln");
    word.wordType = line.attribute("wordType");
    return word;
}

Ref<WordList> readWords(const XmlElement& wordList)
{
    // A slide without a word list gives a null reference, not an empty list; users such as
    // StudyHost::showMorePhonetic check for it.
    if (!wordList)
        return nullptr;
    const auto words = makeRef<WordList>();
    for (const XmlElement& slide : wordList.children("slides")) {
        const XmlElement line = slide.child("dialogLines");
        if (line && line.attribute("ph").size() <= longestWord)
            words->append(makeRef(readWord(line)));
    }
    return words;
}

ItemList readKana(const XmlElement& slide, const FileName& name)
{
    // Read once for the slide, so its kana all refer to the same list.
    const Ref<WordList> words = readWords(slide.child("wordList"));
    ItemList items;
    for (const XmlElement& line : slide.children("dialogLines")) {
        KanaItem kana;
        kana.cSub = line.attribute("cnSub");
        // The sound is named after cnSub: "ka" leads to Asset/kana/sound/ka.mp3.
        kana.mp3 = soundFolder + '/' + kana.cSub + ".mp3";
        kana.isLoad = true;
        kana.img = slide.attribute("pictureUrl");
        kana.eSub = kana.jSub = line.attribute("jpSub");
        kana.lSub = memoryTip(line, name);
        // "a/b" gives "a" on the left and "b" on the right. Without a slash the right side stays
        // empty, while jSub and eSub hold the full text.
        kana.leftSub = kana.jSub.section('/', 0, 0);
        kana.rightSub = kana.jSub.section('/', 1, 1);
        kana.practiseTxt = line.attribute("practiseSub");
        kana.wordAc = words;
        items.append(makeRef(kana));
    }
    return items;
}

ItemList readBasics(const XmlElement& slide)
{
    ItemList items;
    for (const XmlElement& line : slide.children("dialogLines")) {
        BasicsItem item;
        const QString mp3Url = line.attribute("mp3Url");
        // A basics line may have no sound; it then keeps an empty mp3 and counts as not loaded.
        item.isLoad = !mp3Url.isEmpty();
        item.mp3 = item.isLoad ? soundFolder + mp3Url : QString();
        item.eSub = line.attribute("jpSub").trimmed();
        item.cSub = line.attribute("cnSub").trimmed();
        items.append(makeRef(item));
    }
    return items;
}

TableContent readTable(const XmlElement& ui)
{
    TableContent table;
    for (const XmlElement& column : ui.children("column")) {
        for (const XmlElement& content : column.children("content"))
            table.columnArray.append({content.attribute("maxNum"), content.attribute("text")});
    }
    for (const XmlElement& row : ui.children("row")) {
        for (const XmlElement& content : row.children("content"))
            table.rowArray.append({content.attribute("rowNum"), content.attribute("text")});
    }
    // The number of rows is taken from the first row element alone; text that is not a number
    // gives 0.
    table.rowNum = ui.child("row").attribute("rowNum").toUInt();
    return table;
}

PageElements readPage(const XmlElement& uiAsset)
{
    PageElements elements;
    for (const XmlElement& ui : uiAsset.children("UI")) {
        PageElement element{ui.attribute("type"), ui.attribute("content")};
        // A table replaces the plain content attribute with its cells; other types keep that
        // attribute.
        if (element.type == "table")
            element.content = readTable(ui);
        elements.append(element);
    }
    return elements;
}

SlideMedia readMedia(const XmlElement& slide, const FileName& name)
{
    const QString pictureUrl = slide.attribute("pictureUrl");
    // Kana pictures lie directly under the media server, those of other kinds under the file's
    // jsonStr. No slash is put between jsonStr and pictureUrl.
    const QString ownFolder = name.isKana() ? QString() : name.jsonStr();
    return {.video = slide.attribute("videoUrl"),
            .picture = inDownloadFolder(pictureUrl),
            .pictureServer = toolkit::settings().kanaMediaServer + '/' + ownFolder + pictureUrl,
            .pictureName = pictureUrl};
}

void addSlide(KanaFile& file, const XmlElement& slide, const FileName& name)
{
    const auto media = makeRef(readMedia(slide, name));
    // The picture queue below gets this same reference, so when MediaDownload sets isLoad, the
    // slide's entry in pvArray shows it.
    file.pvArray.append(media);

    // Added for each slide, whatever its kind, to keep msArray in step with pvArray. For kinds
    // other than the two kana ones the list stays empty.
    ItemList& items = file.msArray.emplaceBack();
    if (name.kind == ContentKind::KanaBasic) {
        items = readBasics(slide);
    } else if (name.kind == ContentKind::KannaLearn) {
        items = readKana(slide, name);
        file.allSubArray += items;
        file.mp3Array += items;
        file.pictureArray.append(media);
    } else if (!media->pictureName.isEmpty()) {
        file.pictureArray.append(media);
    }
}

void addPageAudio(KanaFile& file, const XmlElement& element, const FileName& name)
{
    const auto audio = makeRef<PageAudio>();
    // For "cn" and 901, the attribute "/x.mp3" gives "/cn901/x.mp3", used both on the server and
    // in the download folder.
    audio->saveUrl = '/' + name.jsonStr() + element.attribute("frMp3Url");
    audio->mp3 = inDownloadFolder(audio->saveUrl);
    audio->mp3Server = toolkit::settings().kanaMediaServer + audio->saveUrl;
    // This entry has no partner in pvArray. It has to come after the slides, or their positions in
    // the two lists would no longer match.
    file.msArray.append(ItemList{audio});
    file.mp3Array.prepend(audio);
    file.allSubArray.append(audio);
}

} // namespace

// For a row, mp3Array holds the kana themselves, so an empty one means no kana. DownLoad::load
// puts stored files to the same test.
bool hasNothingToShow(const KanaFile& file, ContentKind kind)
{
    return (kind == ContentKind::KannaLearn && file.mp3Array.isEmpty()) ||
           (kind == ContentKind::KanaBasic && !file.uiArray);
}

std::optional<KanaFile> readKanaFile(const XmlElement& root, const FileName& name)
{
    KanaFile file;
    file.title = root.child("title").text();
    if (name.kind == ContentKind::KanaBasic)
        file.important = root.child("important").text();
    // Without this element uiArray stays unset, which makes a basics file count as having nothing
    // to show.
    if (const XmlElement uiAsset = root.child("UIAsset"))
        file.uiArray = readPage(uiAsset);
    for (const XmlElement& slide : root.children("slides"))
        addSlide(file, slide, name);
    if (name.kind == ContentKind::PhoneticLearn && name.isChinese())
        addPageAudio(file, root.child("audio"), name);
    return hasNothingToShow(file, name.kind) ? std::nullopt : std::optional(file);
}

} // namespace kana_chart
