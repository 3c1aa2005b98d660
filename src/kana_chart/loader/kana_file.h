#pragma once

#include "records/kana_records.h"
#include "records/page_element.h"

namespace kana_chart {

using toolkit::Ref;

/// The picture and the clip of one slide.
struct SlideMedia {
    QString video;
    /// Where the picture lies once it has been fetched.
    QString picture;
    QString pictureServer;
    QString pictureName;
    bool isLoad = false;

    void fields(auto&& field)
    {
        field("video", video);
        field("picture", picture);
        field("pictureServer", pictureServer);
        field("pictureName", pictureName);
        field("isLoad", isLoad);
    }
};

/// The recording of a whole page, which comes from the content server.
struct PageAudio : records::SoundRecord {
    QString type = "audio";
    /// Its path inside the download folder.
    QString saveUrl;

    void fields(auto&& field)
    {
        SoundRecord::fields(field);
        field("type", type);
        field("saveUrl", saveUrl);
    }
};

using Item = std::variant<Ref<records::KanaItem>, Ref<records::BasicsItem>, Ref<PageAudio>>;
using ItemList = QList<Item>;
using MediaList = QList<Ref<SlideMedia>>;

/// What one content file holds. Its lists share their records.
struct KanaFile {
    QString title;
    QString important;
    /// Nothing for a file without a page.
    std::optional<records::PageElements> uiArray;
    /// One item list per slide.
    QList<ItemList> msArray;
    MediaList pvArray;
    ItemList allSubArray;
    /// The sounds in order; for a file with media to fetch, those still missing.
    ItemList mp3Array;
    /// The pictures still missing.
    MediaList pictureArray;
};

/// The items that are a `T`, in order.
template <class T>
QList<Ref<T>> itemsOf(const ItemList& items)
{
    QList<Ref<T>> found;
    for (const Item& item : items) {
        if (const auto* record = std::get_if<Ref<T>>(&item))
            found.append(*record);
    }
    return found;
}

/// The kana of a row: the first record of every slide.
records::KanaList kanaOf(const QList<ItemList>& msArray);
records::BasicsSlides basicsOf(const QList<ItemList>& msArray);

} // namespace kana_chart
