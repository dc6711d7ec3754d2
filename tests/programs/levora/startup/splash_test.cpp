// SPDX-License-Identifier: GPL-3.0-or-later
// The splash as its load shows, places and fills it.

#include "startup_fixture.h"

#include "startup/ProgramInfo.h"
#include "startup/frmStartup.h"

#include "levora/toolkit/colour.h"
#include "levora/toolkit/twips.h"

#include <QFontInfo>

#include <string>

namespace levora::ui {
namespace {

// SplashTest fetches the splash through forms::frmStartup in SetUp, so every test sees it already
// loaded, shown and placed. The checks then read its size and placement in twips, its controls'
// pixel rectangles, its texts and fonts, its picture and its timer. Pixel values follow from 15
// twips to a pixel on a 15360 × 11520 twip screen.
class SplashTest : public StartupTest {
protected:
    // The base SetUp runs first, so its check that no window exists comes before the splash is
    // created here.
    void SetUp() override {
        StartupTest::SetUp();
        splash = &forms::frmStartup.get();
    }

    frmStartup* splash = nullptr;
};

// Top is 11520 / 2.5 − 1725 / 2.5 = 4608 − 690 = 3918 twips and Left is 7680 − 2145 = 5535. The
// outer size exceeds the 4170 × 1275 client area by 120 twips (8 pixels) across and 450 twips (30
// pixels) down.
TEST_F(SplashTest, LoadShowsTheSplashFortyPercentOfTheFreeHeightFromTheTopAndCentredAcross) {
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->Caption(), QStringLiteral(" Starting up ..."));
    ASSERT_EQ(splash->ScaleWidth(), 4170.0);
    ASSERT_EQ(splash->ScaleHeight(), 1275.0);
    // The outer size is the client area and the frame: 286 × 115 pixels.
    EXPECT_EQ(splash->Width(), 4290.0);
    EXPECT_EQ(splash->Height(), 1725.0);
    EXPECT_EQ(splash->Top(), 11520 / 2.5 - 1725 / 2.5);
    EXPECT_EQ(splash->Left(), 15360.0 / 2 - 4290.0 / 2);
    // 3918 and 5535 twips are 261.2 and 369 pixels.
    EXPECT_EQ(splash->geometry().topLeft(), QPoint(369 + splash->frame().left, 261 + splash->frame().top));
}

struct ControlCase {
    const char* name;
    QRect pixels; // the designed twips, 15 to a pixel
    const char* text;
};

class SplashControls : public SplashTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SplashControls, SitAtTheirDesignedPlaces) {
    const auto* control = splash->client()->findChild<QWidget*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().pixels);
    EXPECT_TRUE(control->isVisible());
    // A null text leaves the caption unchecked; lblDisclaimer and Label1 get their captions from
    // ProgramInfo, which the next test compares.
    if (GetParam().text != nullptr) {
        EXPECT_EQ(control->property("Caption").toString(), QString::fromUtf8(GetParam().text));
    }
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashControls,
                         ::testing::Values(ControlCase{"picIcon", {8, 8, 64, 64}, nullptr},
                                           ControlCase{"lblTitle", {88, 8, 161, 17}, "Levora for N.Korea"},
                                           ControlCase{"lblVersion", {88, 24, 169, 13}, "Version 1.01"},
                                           ControlCase{"lblDisclaimer", {88, 40, 137, 15}, nullptr},
                                           ControlCase{"Label1", {88, 56, 137, 17}, nullptr}),
                         [](const ::testing::TestParamInfo<ControlCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(SplashTest, TheTwoTextLinesAreSetAtLoadAndEveryTextFitsItsLabel) {
    EXPECT_EQ(splash->lblDisclaimer->Caption(), ProgramInfo::CopyrightLine());
    EXPECT_EQ(splash->Label1->Caption(), ProgramInfo::AuthorLine());
    EXPECT_FALSE(splash->lblDisclaimer->Caption().isEmpty());
    EXPECT_FALSE(splash->Label1->Caption().isEmpty());
    for (const toolkit::Label* label :
         {splash->lblTitle, splash->lblVersion, splash->lblDisclaimer, splash->Label1}) {
        EXPECT_TRUE(textFits(*label));
        EXPECT_EQ(label->ForeColor(), toolkit::systemColour(toolkit::SystemColour::WindowText));
    }
}

// QFontInfo reports the weight of the font actually resolved for the label, not only the weight
// that was requested.
TEST_F(SplashTest, OnlyTheTitleIsBold) {
    EXPECT_TRUE(QFontInfo(splash->lblTitle->font()).bold());
    EXPECT_DOUBLE_EQ(splash->lblTitle->font().pointSizeF(), 8.25);
    for (const toolkit::Label* label : {splash->lblVersion, splash->lblDisclaimer, splash->Label1}) {
        EXPECT_FALSE(QFontInfo(label->font()).bold()) << label->objectName().toStdString();
    }
}

// The 64-pixel control holds the 60-pixel picture offset by 2 on each side, with the edge taking
// the rest. Both images are converted to RGB32 so that a difference in image format alone cannot
// fail the comparison.
TEST_F(SplashTest, ThePictureSitsInsideASunkenEdge) {
    const QImage shown = splash->picIcon->grab().toImage();
    const QImage picture(ProgramInfo::PictureResource());
    ASSERT_EQ(picture.size(), QSize(60, 60));
    ASSERT_EQ(shown.size(), QSize(64, 64));
    EXPECT_EQ(shown.copy(2, 2, 60, 60).convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(shown.pixel(0, 0), shown.pixel(63, 63)) << "a sunken edge is dark above and light below";
    EXPECT_FALSE(splash->picIcon->accessibleName().isEmpty());
}

TEST_F(SplashTest, ItsTimerTicksEverySecond) {
    EXPECT_EQ(splash->Timer1->Interval(), 1000);
    EXPECT_TRUE(splash->Timer1->Enabled());
}

} // namespace
} // namespace levora::ui
