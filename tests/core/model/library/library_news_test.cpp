/*
 * Checks how announcements are read out of a page's text and compared with what is installed. A
 * marker followed by five digits gives the library date, and another gives the program version.
 * The version parsed from a page is then passed to compareVersion, which can also answer that no
 * comparison is possible.
 */
#include "core/model/library/library_news.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(LibraryNews, TheLibraryDateFollowsTheFirstMarker)
{
    // The digits count days from 30 December 1899, so 45000 is 15 March 2023. The second marker is
    // ignored.
    EXPECT_EQ(latestLibraryDate("x #libDT45000 #libDT41564"), QDate(2023, 3, 15));
    EXPECT_EQ(latestLibraryDate("#libDT41564"), QDate(2013, 10, 17));
    for (const char* page : {"", "no marker", "#libDT4500", "#libDT45a00"})
        EXPECT_FALSE(latestLibraryDate(page)) << page;
}

// A version that cannot be split into two numbers is still reported as found, with its raw code
// and both numbers at 0.
TEST(LibraryNews, TheVersionIsFiveCharactersSplitAtTheDot)
{
    struct Case {
        const char* page;
        bool comparable;
        int major;
        int minor;
        QString code;
    };
    const Case cases[] = {
        {"#ver02.06", true, 2, 6, "02.06"},
        {"#ver2.6.0", false, 0, 0, "2.6.0"},
        {"end #ver3.1", true, 3, 1, "3.1"},
        {"#verab.cd", false, 0, 0, "ab.cd"},
    };
    for (const Case& test : cases) {
        const AvailableVersion version = availableVersion(test.page);
        EXPECT_TRUE(version.found) << test.page;
        EXPECT_EQ(version.comparable, test.comparable) << test.page;
        EXPECT_EQ(version.major, test.major) << test.page;
        EXPECT_EQ(version.minor, test.minor) << test.page;
        EXPECT_EQ(version.code, test.code) << test.page;
    }
    EXPECT_FALSE(availableVersion("nothing").found);
}

TEST(LibraryNews, AnOlderProgramIsToldOfTheNewVersion)
{
    const AvailableVersion offered = availableVersion("#ver02.06");
    EXPECT_EQ(compareVersion({.Haute = 2, .Basse = 6}, offered), VersionVerdict::UpToDate);
    EXPECT_EQ(compareVersion({.Haute = 2, .Basse = 5}, offered), VersionVerdict::Newer);
    // The major number decides first: 3.0 is not behind 2.6 although its minor number is lower.
    EXPECT_EQ(compareVersion({.Haute = 3, .Basse = 0}, offered), VersionVerdict::UpToDate);
    EXPECT_EQ(compareVersion({.Haute = 2, .Basse = 6}, availableVersion("#ver2.6.0")),
              VersionVerdict::Incomparable);
}

TEST(LibraryNews, AFolderOfTheSameDayIsUpToDate)
{
    const QDate announced(2023, 3, 15);
    // Only the day counts, so the hour of the folder's date has no effect.
    EXPECT_FALSE(isOlderThan(QDateTime(announced, QTime(15, 30)), announced));
    EXPECT_TRUE(isOlderThan(QDateTime(announced.addDays(-1), QTime(23, 59)), announced));
}

} // namespace
} // namespace quimbel
