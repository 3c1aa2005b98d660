/*
 * Checks how chips of given widths break into rows 100 wide, both for a pool laid out at once and
 * for an answer that grows and shrinks chip by chip. The rows are compared as nested lists of
 * widths. A seeded random run holds the answer against a plain list that undergoes the same
 * changes.
 */
#include "support/printers.h"
#include "toolkit/chips/chip_flow.h"

#include <random>

namespace toolkit {
namespace {

using Widths = QList<QList<qreal>>;

constexpr qreal limit = 100;

Widths widthsOf(const ChipRows& rows)
{
    Widths widths;
    for (const WidthArray& row : rows)
        widths.append(row.widths());
    return widths;
}

ChipRows answerOf(const QList<qreal>& widths)
{
    ChipRows answer;
    for (const qreal width : widths)
        placeChip(answer, width, limit);
    return answer;
}

// In the pool 50 and 45 share a row but 50 and 46 do not, though they add up to 96, so a gap of
// more than 4 is counted. In the answer 50 and 50 fill a row exactly. A chip of 150 exceeds the
// limit and still gets a row to itself.
TEST(ChipFlow, OnlyThePoolCountsTheSpacingInFrontOfANewChip)
{
    EXPECT_EQ(widthsOf(poolRows({50, 45, 50, 46}, limit)), (Widths{{50, 45}, {50}, {46}}));
    EXPECT_EQ(widthsOf(answerOf({50, 50, 50, 51})), (Widths{{50, 50}, {50}, {51}}));
    EXPECT_EQ(widthsOf(answerOf({150, 10})), (Widths{{150}, {10}}));
}

TEST(ChipFlow, TakingBackPullsUpWhatFits)
{
    // In the first case the rows are {40, 50}, {30, 60}, {25}. Without the 50, the 30 moves up
    // beside the 40, the 25 moves up beside the 60, and the third row disappears.
    const struct {
        QList<qreal> placed;
        int taken;
        Widths left;
    } cases[] = {
        {{40, 50, 30, 60, 25}, 1, {{40, 30}, {60, 25}}},   // through two rows, the last one emptied
        {{40, 50, 50, 30, 60}, 1, {{40}, {50, 30}, {60}}}, // the first does not fit, so nothing moves
        {{90, 30, 30, 30}, 0, {{30, 30, 30}}},             // moved chips cost no spacing
        {{40, 70, 20}, 1, {{40}, {20}}},                   // rows above never change
        {{40, 96}, 0, {{}, {96}}},                         // too wide for an emptied row
        {{40}, 0, {}},
    };
    for (const auto& [placed, taken, left] : cases) {
        ChipRows answer = answerOf(placed);
        takeChipBack(answer, taken, limit);
        EXPECT_EQ(widthsOf(answer), left);
    }
}

TEST(ChipFlow, ChipsAlwaysReadInTheOrderPlacedAndStayInsideTheRows)
{
    for (unsigned seed = 0; seed < 200; ++seed) {
        // The generator yields the same sequence for a seed on each platform, so the seed in a
        // failure message is enough to replay the run.
        std::mt19937 random(seed);
        ChipRows answer;
        QList<qreal> placed;
        for (int step = 0; step < 60; ++step) {
            // Three draws in five place a chip, so the answer tends to grow. An empty one must
            // place, or the modulo below would divide by zero.
            if (placed.isEmpty() || random() % 5 < 3) {
                // Widths run from 10 to 100 and so never exceed the limit, which the check of the
                // right edges relies on.
                placed.append(qreal(10 + random() % 91));
                placeChip(answer, placed.last(), limit);
            } else {
                const qsizetype taken = random() % placed.size();
                placed.removeAt(taken);
                takeChipBack(answer, taken, limit);
            }

            QList<qreal> read;
            for (const WidthArray& row : answer)
                read += row.widths();
            ASSERT_EQ(read, placed) << "seed " << seed;
            // An emptied row may remain above others, as in {{}, {96}}, but not at the end.
            ASSERT_TRUE(answer.isEmpty() || !answer.last().isEmpty()) << "seed " << seed;
            const QList<ChipPlace> places = placesOf(answer, limit);
            for (qsizetype index = 0; index < placed.size(); ++index)
                ASSERT_LE(places[index].x + placed[index], limit + 1e-9) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace toolkit
