// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths and colour values of the window toolkit.

#include "levora/toolkit/colour.h"
#include "levora/toolkit/runtime.h"
#include "levora/toolkit/twips.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace levora::toolkit {
namespace {

// Checks the toolkit's value conversions: twips rounded to whole pixels, colour numbers packed,
// range-checked and classified, system colours resolved through a QPalette, and event handlers run
// under handleEvent. Every failure surfaces as a RunTimeError whose Failure code the tests read
// through failure(). handleEvent must report an untrapped failure as a single stderr line and keep
// running later handlers.
struct PixelCase {
    double twips;
    int pixels;
};

class ToPixels : public ::testing::TestWithParam<PixelCase> {};

// Every listed case agrees with dividing by 15 and rounding halves away from zero: 2536.75 / 15 ≈
// 169.12 gives 169, 7.5 / 15 = 0.5 gives 1, and -1838.25 / 15 ≈ -122.55 gives -123.
TEST_P(ToPixels, RoundsToTheNearestPixelHalvesAwayFromZero) {
    EXPECT_EQ(toPixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ToPixels,
                         ::testing::Values(PixelCase{0, 0}, PixelCase{7.49, 0}, PixelCase{7.5, 1},
                                           PixelCase{-7.5, -1}, PixelCase{15, 1}, PixelCase{2536.75, 169},
                                           PixelCase{1152.5, 77}, PixelCase{5213, 348}, PixelCase{6910, 461},
                                           PixelCase{-1838.25, -123}));

// NaN, both infinities and ±1e12 must each throw a RunTimeError carrying Failure::Overflow rather
// than return a pixel count.
TEST(ToPixels, FailsWithOverflowBeyondTheCoordinateRange) {
    for (const double twips : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
        try {
            static_cast<void>(toPixels(twips));
            // Reaching this line means the call returned a value instead of throwing.
            ADD_FAILURE() << twips << " was accepted";
        } catch (const RunTimeError& failure) {
            EXPECT_EQ(failure.failure(), Failure::Overflow);
        }
    }
}

TEST(Screen, IsMeasuredInTwipsOfTheLogicalScreen) {
    // At the 15 twips per pixel that the ToPixels cases agree with, these are 1024 by 768 pixels.
    EXPECT_EQ(Screen::Width(), 15360.0);
    EXPECT_EQ(Screen::Height(), 11520.0);
}

TEST(Rgb, PutsRedInTheLowestByteAndClampsParts) {
    // Red goes in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, so 192, 255, 255 packs to
    // 0xFFFFC0.
    EXPECT_EQ(RGB(192, 255, 255), 0xFFFFC0U);
    EXPECT_EQ(RGB(0, 128, 0), 0x8000U);
    EXPECT_EQ(RGB(88, 100, 66), 0x426458U);
    // Each part is clamped to 0..255 before packing: 300 and 256 become 0xFF and -5 becomes 0,
    // which gives 0xFF00FF.
    EXPECT_EQ(RGB(300, -5, 256), 0xFF00FFU);
}

TEST(ColourValue, AcceptsEveryNumberThatFitsIn32Bits) {
    EXPECT_EQ(colourValue(0), 0U);
    EXPECT_EQ(colourValue(0x80000018LL), 0x80000018U);
    // A negative number is read as its 32-bit two's complement: -2147483624 + 2^32 = 2147483672,
    // which is 0x80000018.
    EXPECT_EQ(colourValue(-2147483624LL), 0x80000018U);
    EXPECT_EQ(colourValue(0xFFFFFFFFLL), 0xFFFFFFFFU);
    // These are the first numbers outside [-2^31, 2^32 - 1] on each side, and both must throw.
    for (const std::int64_t number : {std::int64_t{1} << 32, -(std::int64_t{1} << 31) - 1}) {
        EXPECT_THROW(static_cast<void>(colourValue(number)), RunTimeError) << number;
    }
}

struct ColourCase {
    ColourValue value;
    bool isColour;
};

class IsColour : public ::testing::TestWithParam<ColourCase> {};

// isColour and requireColour must agree: any value isColour accepts passes requireColour, and any
// value it rejects makes requireColour throw.
TEST_P(IsColour, KnowsRgbColoursAndTheSystemColoursInUse) {
    EXPECT_EQ(isColour(GetParam().value), GetParam().isColour);
    if (GetParam().isColour) {
        EXPECT_NO_THROW(requireColour(GetParam().value));
    } else {
        EXPECT_THROW(requireColour(GetParam().value), RunTimeError);
    }
}

// Plain RGB values run up to 0xFFFFFF. With the top bit set, only the listed true low indices
// count, and any other bit set, as in 0x80010005, rejects the value.
INSTANTIATE_TEST_SUITE_P(Values, IsColour,
                         ::testing::Values(ColourCase{0, true}, ColourCase{0xFFFFFF, true},
                                           ColourCase{0x1000000, false}, ColourCase{0x7FFFFFFF, false},
                                           ColourCase{0x80000005, true}, ColourCase{0x80000008, true},
                                           ColourCase{0x8000000B, true}, ColourCase{0x8000000F, true},
                                           ColourCase{0x80000018, true}, ColourCase{0x80000063, false},
                                           ColourCase{0x80010005, false}, ColourCase{0xFFFFFFFF, false}));

TEST(ResolveColour, TakesRgbPartsInOrderAndSystemColoursFromThePalette) {
    QPalette palette;
    palette.setColor(QPalette::ToolTipBase, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    palette.setColor(QPalette::Base, QColor(7, 8, 9));
    palette.setColor(QPalette::WindowText, QColor(10, 11, 12));
    palette.setColor(QPalette::Mid, QColor(13, 14, 15));
    // Because red sits in the low byte, 0xFFFFC0 resolves to (192, 255, 255). Each system value
    // takes the palette role set above, and every role has its own colour so that a mix-up shows.
    EXPECT_EQ(resolveColour(0xFFFFC0, palette), QColor(192, 255, 255));
    EXPECT_EQ(resolveColour(0x80000018, palette), QColor(1, 2, 3));
    EXPECT_EQ(resolveColour(0x8000000F, palette), QColor(4, 5, 6));
    EXPECT_EQ(resolveColour(0x80000005, palette), QColor(7, 8, 9));
    EXPECT_EQ(resolveColour(0x80000008, palette), QColor(10, 11, 12));
    EXPECT_EQ(resolveColour(0x8000000B, palette), QColor(13, 14, 15));
    // A system value outside the five mapped roles throws instead of falling back to some colour.
    EXPECT_THROW(static_cast<void>(resolveColour(0x80000001, palette)), RunTimeError);
}

TEST(HandleEvent, ReportsAnUntrappedFailureOnOneLineAndGoesOn) {
    ::testing::internal::CaptureStderr();
    // handleEvent must catch the untrapped RunTimeError and write it as exactly one newline-ended
    // line that names the handler and then gives the failure's text and its message.
    handleEvent("Form1.Command1_Click", [] { throw RunTimeError(Failure::Overflow, "too big"); });
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
    EXPECT_NE(report.find("Form1.Command1_Click"), std::string::npos) << report;
    EXPECT_NE(report.find("overflow: too big"), std::string::npos) << report;
    bool ranAfter = false;
    // A second handler still runs, so the failure left handleEvent usable.
    handleEvent("next", [&ranAfter] { ranAfter = true; });
    EXPECT_TRUE(ranAfter);
}

TEST(HandleEvent, LetsAHandlerTrapItsOwnFailures) {
    ::testing::internal::CaptureStderr();
    bool trapped = false;
    handleEvent("trap", [&trapped] {
        try {
            throw RunTimeError(Failure::DivisionByZero);
        } catch (const RunTimeError& failure) {
            trapped = failure.failure() == Failure::DivisionByZero;
        }
    });
    EXPECT_TRUE(trapped);
    // A failure caught inside the handler never reaches handleEvent, so nothing is written.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace levora::toolkit
