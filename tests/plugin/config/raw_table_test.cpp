/*
 * Feeds small tab-separated texts to RawTable and checks which lines become rows and what the cell
 * conversions return or throw.
 */
#include "plugin/config/raw_table.h"

#include <gmock/gmock.h>

using namespace Fish;
using namespace testing;

TEST(RawTable, DropsMalformedLinesAndLetsRepeatsReplaceInPlace) {
    // Three header columns rule out the blank line, the two cells of 3 and the four of 4. The
    // later line for key 2 takes over the earlier one's place, ahead of 1, and the repeated column
    // name v reads the last cell.
    const RawTable table("ct_x", "id\tv\tv\r\n2\t-\tfirst\r\n\r\n3\tshort\n4\ta\tb\tlong\n1\t-\t one \n2\t-\tsecond\n");
    std::vector<std::string> rows;
    for (const TableRow& row : table) rows.push_back(row.Key() + "=" + row.Text("v"));
    EXPECT_THAT(rows, ElementsAre("2=second", "1= one "));
}

TEST(RawTable, ConvertsCells) {
    const RawTable table("ct_x", "id\tempty\tmixed\tgroups\tsigned\n7\t\t1,x,,4\t1,2;;3\t +5 ");
    const TableRow& row = *table.begin();
    EXPECT_EQ(row.Int("signed"), 5);
    EXPECT_THAT(row.LenientInts("empty"), ElementsAre(0));
    EXPECT_THAT(row.LenientInts("mixed"), ElementsAre(1, 0, 0, 4));
    EXPECT_THAT(row.Texts("empty"), IsEmpty());
    EXPECT_THAT(row.Texts("mixed"), ElementsAre("1", "x", "", "4"));
    EXPECT_THAT(row.IntGroups("groups"), ElementsAre(ElementsAre(1, 2), ElementsAre(0), ElementsAre(3)));
    EXPECT_ANY_THROW(row.Int("empty"));
    EXPECT_ANY_THROW(row.Float("mixed"));
    EXPECT_ANY_THROW(row.Ints("empty"));
    EXPECT_ANY_THROW(row.Ints("mixed"));
}
