/*
 * Parses small tab-separated tables into a sample row type and checks which cells are accepted,
 * what stays at its default and what the log says about a refusal. One bad cell refuses the whole
 * table, so a parse gives all rows or none. The last test throws randomly damaged text at the
 * table and date parsers to show that they survive it.
 */
#include <gmock/gmock.h>

#include "core/framework/Vocabulary.h"
#include "core/tables/TableParser.h"
#include "core/util/DateText.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

namespace fivelane {
namespace {

using testing::HasSubstr;

struct Row {
    // Neither -1 nor "unnamed" is written in the tables below, so a cell that was left alone can
    // be told from one that was read.
    int Id = -1;
    std::string Name = "unnamed";
    float Share = 0;
    double Sum = 0;
    std::uint8_t Small = 0;
    AdType Ad = AdType::FreeRevive;

    static Columns<Row> TableColumns() {
        return {{"Id", &Row::Id},   {"Name", &Row::Name},   {"Share", &Row::Share},
                {"Sum", &Row::Sum}, {"Small", &Row::Small}, {"Ad", &Row::Ad}};
    }
};

// The first line is a heading the parser skips, the second names the columns, and data starts at
// the third.
std::optional<Row> ParseCell(std::string_view column, std::string_view cell) {
    const auto rows = TableParser::ParseValue<Row>(fmt::format("titles\n{}\n{}", column, cell));
    return rows ? std::optional(rows->front()) : std::nullopt;
}

TEST(TableParser, BindsByNameAndKeepsDefaults) {
    // The byte-order mark and blank lines are ignored. The empty column title takes no place, so
    // Name gets x and Share 0.5. Case matters, so id does not overwrite Id with 9. A lone tab
    // still makes a row, all defaults.
    const auto rows = TableParser::ParseValue<Row>(
        "\xEF\xBB\xBF\r\ntitles\r\n\r\nId\t\tName\tid\tShare\r\n5\tx\t9\t0.5\textra\r\n\r\n\t\n7\n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ(std::tie((*rows)[0].Id, (*rows)[0].Name, (*rows)[0].Share), std::tuple(5, "x", 0.5f));
    EXPECT_EQ(std::tie((*rows)[1].Id, (*rows)[1].Name), std::tuple(-1, "unnamed"));
    EXPECT_EQ(std::tie((*rows)[2].Id, (*rows)[2].Name), std::tuple(7, "unnamed"));
}

TEST(TableParser, ConvertsCells) {
    EXPECT_EQ(ParseCell("Id", "7.0")->Id, 7);
    EXPECT_EQ(ParseCell("Id", "1e3")->Id, 1000);
    EXPECT_EQ(ParseCell("Id", "0.0")->Id, 0);
    EXPECT_EQ(ParseCell("Sum", "1,000.25")->Sum, 1000.25);
    EXPECT_EQ(ParseCell("Small", "255")->Small, 255);
    EXPECT_EQ(ParseCell("Ad", "Shield")->Ad, AdType::Shield);
    EXPECT_EQ(ParseCell("Ad", "8")->Ad, AdType::Shield);
    EXPECT_EQ(ParseCell("Name", R"("a""b")")->Name, "a\"b");
    // Two quotes alone read as one quote, not as an empty cell.
    EXPECT_EQ(ParseCell("Name", R"("")")->Name, "\"");

    // Among these, 3e10 is past the int range, 256 is past one byte, and enum names must match in
    // case.
    const std::pair<const char*, const char*> refused[] = {
        {"Id", "7.5"}, {"Id", "3e10"}, {"Id", "nan"}, {"Small", "256"}, {"Share", "half"}, {"Ad", "shield"}};
    for (const auto& [column, cell] : refused) EXPECT_FALSE(ParseCell(column, cell)) << cell;
}

TEST(TableParser, SaysWhyATableIsRefused) {
    const LogCapture log;
    EXPECT_FALSE(TableParser::ParseValue<Row>("titles\nName\tId\na\t1\n\nb\t7.5"));
    // Row is 4 because blank lines are not counted: titles 1, names 2, a 3, b 4. Columns count
    // from 1.
    EXPECT_THAT(log.Text(),
                HasSubstr("ParseError: Row=4 Column=2 Name=Id Want=Int32 Get=7.5\n表格文件行数错误："));
    EXPECT_FALSE(TableParser::ParseValue<Row>("titles\nAd\nshield"));
    EXPECT_THAT(log.Text(), HasSubstr("Name=Ad Want=AdType Get=shield"));
    EXPECT_FALSE(TableParser::ParseValue<Row>("titles\nId\n"));
    EXPECT_THAT(log.Text(), HasSubstr("【3-...】值：titles"));
    EXPECT_FALSE(TableParser::ParseValue<Row>(""));
    EXPECT_THAT(log.Text(), HasSubstr("数据为空"));
}

// Most telling under the sanitizers.
TEST(TableParser, SurvivesMangledText) {
    const std::string sound =
        "titles\nId\tName\tShare\tSum\tSmall\tAd\n1\t\"a\"\t0.5\t1e3\t7\tShield\n2\tb\t1,0\t-2\t0\t3\n";
    // The null character needs its length spelled out, or the view would be empty.
    const std::string_view pieces[] = {
        "\t", "\n",  "\r",      "\"",           ",", ".", "e", "-", "+", "9999999999", "\xFF",
        " ",  "nan", {"\0", 1}, "\xEF\xBB\xBF", "/", ":"};
    RandomSource random(7);
    const auto mangle = [&](std::string text) {
        for (int edits = random.Range(1, 6); edits > 0; --edits) {
            // Both this position and the index into pieces rely on Range leaving out its upper
            // bound.
            const int at = random.Range(0, static_cast<int>(text.size()));
            text.replace(at, random.Range(0, 3),
                         pieces[random.Range(0, static_cast<int>(std::size(pieces)))]);
        }
        return text;
    };
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        accepted += TableParser::ParseValue<Row>(mangle(sound)).has_value();
        ParseDateTime(mangle("12/31/2027 11:59:59 PM"));
    }
    EXPECT_GT(accepted, 1000) << "the mangling should leave some tables readable";
}

}  // namespace
}  // namespace fivelane
