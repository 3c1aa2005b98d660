/*
 * Plans the pictures for each kana of the basic rows: two stroke clips, a stroke card and a tip
 * card. The clips are plain copies, while the cards are jobs that pair a fingerprint of everything
 * they are drawn from with a function that draws them. Strokes and tip are attempted separately,
 * so a missing clip doesn't hide a bad caption.
 */
#include "cards/stroke_card.h"
#include "cards/tip_card.h"
#include "steps/kana_paths.h"
#include "steps/steps.h"

namespace course {
namespace {

constexpr int longestCaption = 60;

void planStrokes(Workshop& workshop, const KanaRow& row, qsizetype index)
{
    const QString hiraganaFile = workshop.source("strokes/hiragana/" + row.kana[index].romaji() + ".svg");
    const QString katakanaFile = workshop.source("strokes/katakana/" + row.kana[index].romaji() + ".svg");
    const QString clip = inPackage + "Asset/jpWrite/swf/" + row.strokeName(index);
    // Hiragana is "-1" and katakana "-2"; both sources are named after the romaji.
    workshop.plan().copy(clip + "-1.svg", hiraganaFile);
    workshop.plan().copy(clip + "-2.svg", katakanaFile);
    // The fingerprint takes in the card code, the stroke parser and both clips, as a change to any
    // of them can change the card. The function holds copies of the paths, since these locals end
    // with the call.
    workshop.plan().add(inPackage + strokePicturePath(row, index),
                        workshop.recipe("cards")
                            .with(workshop.strokeParser().hex())
                            .withFile(hiraganaFile)
                            .withFile(katakanaFile),
                        [=] { return strokeCard(readStrokes(hiraganaFile), readStrokes(katakanaFile)); });
}

void planTip(Workshop& workshop, const Kana& kana, const Field& captionField,
             const pictures::Composer& composer)
{
    const QString caption = captionField.text();
    // Asterisks don't count towards the limit: "*a*bc" has five characters but a length of 3.
    // Sixty passes and 61 fails.
    captionField.require(caption.size() - caption.count('*') <= longestCaption, "the caption is too long");

    const QString file = workshop.source("tips/" + kana.romaji() + ".svg");
    // Composed during planning, so that the fingerprint covers the finished drawing and not just
    // the tip's own file.
    const auto svg = QByteArray::fromStdString(composer.composeFile(file.toStdString()));
    workshop.plan().add(inPackage + tipPicturePath(kana),
                        workshop.recipe("cards").with(svg).withText(caption),
                        [=] { return tipCard(svg, caption); });
}

} // namespace

void planKanaPictures(Workshop& workshop, const Course& course, const pictures::Composer& composer)
{
    const Field captions = Field::load(workshop.source("tips/captions.yaml"));
    for (const KanaRow& row : course.rows) {
        if (!row.isBasic())
            continue;
        for (qsizetype index = 0; index < row.kana.size(); ++index) {
            const Kana& kana = row.kana[index];
            workshop.attempt([&] { planStrokes(workshop, row, index); });
            workshop.attempt([&] { planTip(workshop, kana, captions[kana.romaji()], composer); });
        }
    }
}

} // namespace course
