/*
 * Turns text into numbers, dates, colours and enum values and back, and holds each conversion to
 * exact results. The tests share no state and can run in any order. Where a parser can refuse its
 * input, a table of malformed text must give an empty result, not a near guess, and the text that
 * slipped through is printed with the failure.
 */
#include <gmock/gmock.h>

#include "core/framework/Vocabulary.h"
#include "core/util/DateText.h"
#include "core/util/GameUtility.h"
#include "core/util/GlobalFunc.h"
#include "core/util/ItemConstData.h"
#include "core/util/Strings.h"

namespace fivelane {
namespace {

using namespace std::chrono_literals;

// Outer spaces and one leading sign are accepted. The two long numbers sit at the edge of 32 bits:
// -2147483648 still fits, while 2147483648 is one too many and is refused instead of wrapping
// round.
TEST(NumberText, ReadsOnlyWholeWellFormedNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;

    EXPECT_EQ(ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(ParseDouble("-2.5E-1"), -0.25);
    // A comma may group digits, but not come before the first digit or after the point. 1e99 is
    // well formed and fails on range, since a float ends near 3.4e38.
    for (const char* bad : {"", ",1", "1.2,3", "nan", "inf", "1e99", "1f"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(NumberText, WritesTheEnglishForms) {
    EXPECT_EQ(NumberText(0.3f), "0.3");
    EXPECT_EQ(NumberText(1.f), "1");
    EXPECT_EQ(NumberText(0.00001), "1E-05");
    EXPECT_EQ(GameUtility::CommaSeperated(999), "999");
    EXPECT_EQ(GameUtility::CommaSeperated(1234567), "1,234,567");
    // Six digits after a minus catch a grouping that counts the sign as a digit, which would give
    // "-,123,456".
    EXPECT_EQ(GameUtility::CommaSeperated(-123456), "-123,456");
}

TEST(DateText, RoundTripsAroundMidnightAndNoon) {
    const LocalTime day = MakeDate(2028, 2, 29);
    const std::pair<LocalTime, const char*> cases[] = {
        {day, "2/29/2028 12:00:00 AM"},
        {day + 12h + 5min, "2/29/2028 12:05:00 PM"},
        {day + 21h + 7s, "2/29/2028 9:00:07 PM"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(DateTimeText(time), text);
        EXPECT_EQ(ParseDateTime(text), time);
    }
    EXPECT_EQ(ParseDateTime("2/29/2028"), day);
    EXPECT_EQ(ParseDateTime("2028-02-29T21:05:00\n"), day + 21h + 5min);
    // 2027 has no 29 February. 257 is 1 modulo 256, so a day squeezed into one byte before its
    // check would pass as 1 January.
    for (const char* bad :
         {"", "soon", "2/29/2027", "13/1/2027", "1/257/2027", "1/1/2027 24:00", "1/1/2027 1:00 XM"}) {
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
    }
}

TEST(DateText, CountsCalendarDays) {
    const LocalTime newYear = MakeDate(2029, 1, 1);
    EXPECT_EQ(DayOfYear(newYear), 1);
    // One minute before 2029 is 31 December 2028, day 366 of a leap year.
    EXPECT_EQ(DayOfYear(newYear - 1min), 366);
    EXPECT_TRUE(Util::IsNewerDay(newYear + 1min, newYear - 1min));
    EXPECT_FALSE(Util::IsNewerDay(newYear - 1min, newYear + 1min));
    EXPECT_FALSE(Util::IsNewerDay(newYear + 10h, newYear + 9h));
}

TEST(HexColor, ReadsEveryLength) {
    EXPECT_EQ(GameUtility::HexToColor("#FF5353"), Color::Hex(0xFF5353));
    // Short forms double each digit, so "abc" reads as AABBCC and a fourth digit 8 as 0x88.
    EXPECT_EQ(GameUtility::HexToColor("abc"), Color::Hex(0xAABBCC));
    EXPECT_EQ(GameUtility::HexToColor("#abc8"), Color::Bytes(0xAA, 0xBB, 0xCC, 0x88));
    EXPECT_EQ(GameUtility::HexToColor("01020304"), Color::Bytes(1, 2, 3, 4));
    for (const char* bad : {"", "#12345", "#GG0000"}) EXPECT_EQ(GameUtility::HexToColor(bad), colors::Clear);
}

TEST(NamedEnum, FollowsGapsInTheNumbering) {
    EXPECT_EQ(NameOf(WndName::none), "none");
    EXPECT_EQ(NameOf(WndName::gameplay), "gameplay");
    EXPECT_EQ(NameOf(GameMessageType(107)), "UI_OPEN_DAILYBONUS");
    EXPECT_EQ(NameOf(GameMessageType(50)), "");
    EXPECT_EQ(ParseEnum<GameMessageType>(" NONE "), GameMessageType::NONE);
    // A number in text is taken as the enum's value, while names must match in case.
    EXPECT_EQ(ParseEnum<WndName>("24"), WndName::Max);
    EXPECT_FALSE(ParseEnum<WndName>("Gameplay"));
    EXPECT_EQ(ItemConstData::GetColorLockPath(1001, 2, ItemConstData::IsUnlockOrLockNum::isUnLock),
              "1001_2_isUnLock");
}

TEST(DIYSongId, IsTheSameOnEveryInstall) {
    EXPECT_EQ(GlobalFunc::GetDIYSongId(""), -371857150);
    EXPECT_EQ(GlobalFunc::GetDIYSongId("a"), -372029373);
    EXPECT_EQ(GlobalFunc::GetDIYSongId("abc"), -1099313834);
    EXPECT_EQ(GlobalFunc::GetDIYSongId("song"), -1717922311);
    // The accented letter and the Chinese character take one unit each and the note takes two, so
    // hashing UTF-8 bytes or whole code points would give another id.
    EXPECT_EQ(GlobalFunc::GetDIYSongId("é歌🎵"), -94505956) << "four UTF-16 units";
}

}  // namespace
}  // namespace fivelane
