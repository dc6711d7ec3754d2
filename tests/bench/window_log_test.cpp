// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_log.h"

#include <gtest/gtest.h>

namespace levora::bench {
namespace {

using std::chrono::milliseconds;

// A fixed origin makes every time exact, so expectations compare equal without a tolerance; at(12)
// is 12 ms after it.
const Clock::time_point origin{};

Clock::time_point at(int ms) { return origin + milliseconds(ms); }

class WindowLogTest : public testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so every test starts from an empty log.
    WindowLog log;

    void createNamed(WindowId window, std::string title) {
        log.created(window);
        log.named(window, std::move(title));
    }
};

TEST_F(WindowLogTest, APaintCountsOnlyOnceTheWindowIsMapped) {
    createNamed(1, "Main");
    // This paint at 5 ms comes before any mapping and is ignored, so the first paint counted is
    // the one at 12 ms.
    log.painted(1, at(5));
    EXPECT_FALSE(log.firstPainted("Main"));
    log.mapped(1, at(10));
    EXPECT_EQ(log.firstMapped("Main"), at(10));
    EXPECT_FALSE(log.shownWindow("Main"));
    log.painted(1, at(12));
    log.painted(1, at(20));
    EXPECT_EQ(log.firstPainted("Main"), at(12));
    EXPECT_EQ(log.lastPainted(1), at(20));
    // shownWindow needs both a mapping and a paint after it.
    EXPECT_EQ(log.shownWindow("Main"), 1U);
}

TEST_F(WindowLogTest, PaintedInFullAtTheFirstPaintThatShowsTheSettledPixels) {
    // A plain background first, then the controls, then the same again.
    createNamed(1, "Splash");
    log.mapped(1, at(10));
    // The third argument identifies the pixels shown. paintedInFull is the first paint showing the
    // value that later paints repeat: here the one at 25 ms, not the first paint at 12 ms.
    log.painted(1, at(12), 0xb1a);
    log.painted(1, at(25), 0xf011);
    log.painted(1, at(30), 0xf011);
    EXPECT_EQ(log.firstPainted("Splash"), at(12));
    EXPECT_EQ(log.paintedInFull("Splash"), at(25));
    // What a later mapping shows, and paints without pixels, change nothing.
    log.unmapped(1, at(40));
    log.mapped(1, at(50));
    log.painted(1, at(51), 0xb1a);
    log.painted(1, at(52));
    EXPECT_EQ(log.paintedInFull("Splash"), at(25));
    // inFirstMapping turns false once the window has been unmapped and mapped again.
    EXPECT_FALSE(log.inFirstMapping(1));
}

TEST_F(WindowLogTest, WithoutPixelsPaintedInFullIsTheFirstPaint) {
    createNamed(1, "Main");
    log.mapped(1, at(10));
    EXPECT_TRUE(log.inFirstMapping(1));
    EXPECT_FALSE(log.paintedInFull("Main"));
    log.painted(1, at(14));
    log.painted(1, at(20));
    // Without pixel values, paintedInFull falls back to the first paint after mapping, 14 ms, and
    // is empty until that paint arrives.
    EXPECT_EQ(log.paintedInFull("Main"), at(14));
}

TEST_F(WindowLogTest, ATitleNamesTheEarliestOfItsWindows) {
    createNamed(1, "Dialog");
    createNamed(2, "Dialog");
    createNamed(3, "Other");
    log.mapped(3, at(1));
    log.mapped(2, at(30));
    log.mapped(1, at(40));
    // Window 2 was mapped at 30 ms, before window 1 at 40 ms, so the shared title gives 30. Window
    // 3's earlier map at 1 ms belongs to another title.
    EXPECT_EQ(log.firstMapped("Dialog"), at(30));
    EXPECT_FALSE(log.firstMapped("Missing"));
}

TEST_F(WindowLogTest, ATitleLearntAfterTheMapStillFindsTheWindow) {
    log.created(1);
    log.mapped(1, at(10));
    log.named(1, "Late");
    EXPECT_EQ(log.firstMapped("Late"), at(10));
    EXPECT_EQ(log.title(1), "Late");
}

TEST_F(WindowLogTest, AWindowShowsAgainOnlyWhenPaintedAfterItsNextMap) {
    createNamed(1, "Main");
    log.mapped(1, at(10));
    log.painted(1, at(11));
    log.unmapped(1, at(50));
    EXPECT_FALSE(log.mappedWindow("Main"));
    EXPECT_FALSE(log.shownWindow("Main"));
    log.mapped(1, at(60));
    EXPECT_EQ(log.mappedWindow("Main"), 1U);
    EXPECT_FALSE(log.shownWindow("Main"));
    log.painted(1, at(61));
    EXPECT_EQ(log.shownWindow("Main"), 1U);
    // Unmapping and mapping again leaves the first-mapped and first-painted times at 10 and 11 ms.
    EXPECT_EQ(log.firstMapped("Main"), at(10));
    EXPECT_EQ(log.firstPainted("Main"), at(11));
}

TEST_F(WindowLogTest, ADestroyedWindowKeepsItsTimesUntilItsIdComesBack) {
    createNamed(1, "Splash");
    log.mapped(1, at(10));
    log.painted(1, at(12));
    log.destroyed(1);
    EXPECT_FALSE(log.mappedWindow("Splash"));
    EXPECT_EQ(log.firstPainted("Splash"), at(12));
    // Paints after destroyed are dropped, so the last paint stays at 12 ms. Creating id 1 again
    // then starts a new record without the old times.
    log.painted(1, at(15));
    EXPECT_EQ(log.lastPainted(1), at(12));
    log.created(1);
    EXPECT_FALSE(log.firstMapped("Splash"));
}

TEST_F(WindowLogTest, AWindowNeverMappedIsNotTheOneToRestore) {
    // Two windows share a title; only the one ever mapped can be restored.
    createNamed(1, "Main");
    createNamed(2, "Main");
    log.mapped(2, at(10));
    log.unmapped(2, at(20));
    // Window 1 shares the title but was never mapped, so window 2 is returned even though it is
    // now unmapped.
    EXPECT_EQ(log.onceMappedWindow("Main"), 2U);
    EXPECT_FALSE(log.onceMappedWindow("Other"));
}

TEST_F(WindowLogTest, OnlyTitledWindowsCountAsActivity) {
    log.created(9);
    log.mapped(9, at(5));
    log.painted(9, at(6));
    // Window 9 has no title, so its map and paints give no activity; its later paint at 40 ms is
    // ignored too.
    EXPECT_FALSE(log.lastActivity());
    createNamed(1, "Main");
    log.mapped(1, at(10));
    log.painted(1, at(25));
    log.painted(9, at(40));
    EXPECT_EQ(log.lastActivity(), at(25));
    // An unmap counts as activity too, moving the latest time from the paint at 25 ms to 30 ms.
    // clear then forgets every window.
    log.unmapped(1, at(30));
    EXPECT_EQ(log.lastActivity(), at(30));
    log.clear();
    EXPECT_FALSE(log.lastActivity());
    EXPECT_FALSE(log.isKnown(1));
}

TEST_F(WindowLogTest, EventsForUnknownWindowsArePaintsIgnoredAndMapsRecorded) {
    log.painted(7, at(1));
    EXPECT_FALSE(log.isKnown(7));
    log.mapped(8, at(2));
    EXPECT_TRUE(log.isKnown(8));
}

} // namespace
} // namespace levora::bench
