// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as its load sequence lays it out.

#include "main_window_fixture.h"

#include "levora/model_tables.h"

#include <QFontInfo>

#include <string_view>
#include <vector>

namespace levora::ui {
namespace {

// The expected twip values fit a window placed a quarter of the free space in from the top left of
// a 15360 by 11520 twip area: (15360 − 5213) / 4 = 2536.75 and (11520 − 6910) / 4 = 1152.5. The
// dialog test in the request file fits the same area.
TEST_F(MainWindowTest, LoadSizesAndPlacesTheWindowAQuarterOfTheFreeSpaceFromTheTopLeft) {
    EXPECT_EQ(window->Caption(), QStringLiteral("Levora for N.Korea"));
    EXPECT_EQ(window->Width(), 5213.0);
    EXPECT_EQ(window->Height(), 6910.0);
    EXPECT_EQ(window->Left(), 2536.75);
    EXPECT_EQ(window->Top(), 1152.5);
    // 2536.75 and 1152.5 twips are 169.1 and 76.8 pixels.
    EXPECT_EQ(window->geometry().topLeft(), QPoint(169 + window->frame().left, 77 + window->frame().top));
    // At 15 twips a pixel the outer size of 5213 by 6910 twips is 347.5 by 460.7 pixels, rounded
    // to 348 by 461; geometry() leaves out the frame, so the frame's thickness on each side is
    // taken off.
    EXPECT_EQ(window->geometry().size(), QSize(348 - window->frame().left - window->frame().right,
                                               461 - window->frame().top - window->frame().bottom));
    EXPECT_EQ(window->Picture2->Width(), 5063.0);
    // Picture2 is centred in the inner width and then moved 6 twips further left.
    EXPECT_EQ(window->Picture2->Left(), (window->ScaleWidth() - 5063) / 2 - 6);
}

TEST_F(MainWindowTest, TheTopLinesRunFromOneBorderWidthToTheWindowsWidth) {
    // Half the difference between the outer and inner widths is one side frame's thickness, where
    // both lines start; both end at the full outer width.
    const double border = (window->Width() - window->ScaleWidth()) / 2;
    struct Expected {
        toolkit::Line* line;
        double y;
        toolkit::ColourValue colour;
    };
    // Line5 lies on row 0 and Line6 eight twips below it, each compared with its stored colour
    // value rather than a resolved colour.
    for (const Expected& expected :
         {Expected{window->Line5, 0, 0x80000008}, Expected{window->Line6, 8, 0x80000005}}) {
        EXPECT_EQ(expected.line->X1(), border);
        EXPECT_EQ(expected.line->X2(), 5213.0);
        EXPECT_EQ(expected.line->Y1(), expected.y);
        EXPECT_EQ(expected.line->Y2(), expected.y);
        EXPECT_EQ(expected.line->BorderColor(), expected.colour);
    }
}

// One parameter row: a control's object name and the names of the four lines expected around it.
struct FrameCase {
    const char* control;
    std::vector<const char*> lines; // left, top, right, bottom
};

class Frames : public MainWindowTest, public ::testing::WithParamInterface<FrameCase> {};

// Each line sits one twip outside the control. The left and top lines start at the shared corner
// (L − 1, T − 1); the left and right lines stop at T + H and the top and bottom lines at L + W, so
// the point (L + W + 1, T + H + 1) is never drawn. Position values are read through Qt properties,
// so any named control can be checked.
TEST_P(Frames, SurroundTheirControlOneTwipAwayWithTheLowerRightCornerOpen) {
    const auto* control = window->findChild<QWidget*>(QString::fromLatin1(GetParam().control));
    ASSERT_NE(control, nullptr);
    // Text2 as a worked case: L = 600, T = 2640, W = 3615 and H = 375 give Line21 from (599, 2639)
    // to (599, 3015) and Line23 at x = 4216, as the test below lists.
    const double L = control->property("Left").toDouble();
    const double T = control->property("Top").toDouble();
    const double W = control->property("Width").toDouble();
    const double H = control->property("Height").toDouble();
    const std::vector<std::vector<double>> expected{{L - 1, T - 1, L - 1, T + H},
                                                    {L - 1, T - 1, L + W, T - 1},
                                                    {L + W + 1, T - 1, L + W + 1, T + H},
                                                    {L - 1, T + H + 1, L + W, T + H + 1}};
    // The lines vector has to hold four names, in the same left, top, right, bottom order as
    // expected.
    for (std::size_t side = 0; side < 4; ++side) {
        const auto* line = window->findChild<toolkit::Line*>(QString::fromLatin1(GetParam().lines[side]));
        ASSERT_NE(line, nullptr) << GetParam().lines[side];
        EXPECT_EQ((std::vector<double>{line->X1(), line->Y1(), line->X2(), line->Y2()}), expected[side])
            << GetParam().lines[side];
        EXPECT_TRUE(line->Visible());
        EXPECT_EQ(line->BorderWidth(), 1);
        EXPECT_EQ(line->BorderColor(), 0x8000000BU);
    }
}

INSTANTIATE_TEST_SUITE_P(FourFrames, Frames,
                         ::testing::Values(FrameCase{"Picture3", {"Line11", "Line12", "Line13", "Line14"}},
                                           FrameCase{"Text2", {"Line21", "Line22", "Line23", "Line24"}},
                                           FrameCase{"Combo1", {"Line31", "Line32", "Line33", "Line34"}},
                                           FrameCase{"Combo2", {"Line41", "Line42", "Line43", "Line44"}}));

// Pins Text2's frame to literal numbers, so a change to Text2's own position or size is caught
// here even though the relative check above would still pass.
TEST_F(MainWindowTest, TheRevenueFrameHasTheListedLines) {
    const auto ends = [](const toolkit::Line* line) {
        return std::vector<double>{line->X1(), line->Y1(), line->X2(), line->Y2()};
    };
    EXPECT_EQ(ends(window->Line21), (std::vector<double>{599, 2639, 599, 3015}));
    EXPECT_EQ(ends(window->Line22), (std::vector<double>{599, 2639, 4215, 2639}));
    EXPECT_EQ(ends(window->Line23), (std::vector<double>{4216, 2639, 4216, 3015}));
    EXPECT_EQ(ends(window->Line24), (std::vector<double>{599, 3016, 4215, 3016}));
}

// isHidden tests each child's own hide flag, so this works before the window is shown, when
// isVisible would be false for every child; unnamed children are skipped.
TEST_F(MainWindowTest, OnlyTheGreetingIsVisibleInTheResultPanelAfterLoad) {
    std::vector<QString> visible;
    for (const QWidget* child : window->Picture3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().isEmpty() && !child->isHidden()) {
            visible.push_back(child->objectName());
        }
    }
    EXPECT_EQ(visible, std::vector<QString>{QStringLiteral("Image6")});
    EXPECT_TRUE(onlyGreetingShown());
}

// Combo1 position e holds ElasticityName(e), from "-0.9" at 0 to "0.9" at 18, while Combo2
// position p holds RangeName(p + 1), so the range names are numbered from one.
TEST_F(MainWindowTest, BothListsAreFilledInTableOrderWithNothingSelected) {
    ASSERT_EQ(window->Combo1->ListCount(), ElasticityCount);
    ASSERT_EQ(window->Combo2->ListCount(), RangeCount);
    EXPECT_EQ(window->Combo1->List(0), QStringLiteral("-0.9"));
    EXPECT_EQ(window->Combo1->List(18), QStringLiteral("0.9"));
    for (int e = 0; e < ElasticityCount; ++e) {
        EXPECT_EQ(window->Combo1->List(e).toStdString(), ElasticityName(e));
    }
    for (int p = 0; p < RangeCount; ++p) {
        EXPECT_EQ(window->Combo2->List(p).toStdString(), RangeName(p + 1));
    }
    EXPECT_EQ(window->Combo1->ListIndex(), -1);
    EXPECT_EQ(window->Combo2->ListIndex(), -1);
}

// Show is needed before focusWidget reports the starting field. The focus chain wraps round, so
// the walk from Text2 gathers the first four widgets that take Tab focus and are visible in the
// window.
TEST_F(MainWindowTest, TheFocusStartsInTheRevenueBoxAndTabsThroughTheThreeStepsToGo) {
    window->Show();
    EXPECT_EQ(window->focusWidget(), window->Text2);
    std::vector<QString> order;
    QWidget* widget = window->Text2;
    while (order.size() < 4) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(window)) {
            order.push_back(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order, (std::vector<QString>{"Text2", "Combo1", "Combo2", "Command1"}));
}

// The requested font must be Arial Bold 9.75 point; the resolved family may be Liberation Sans,
// which shares Arial's metrics, where Arial is not installed.
TEST_F(MainWindowTest, EntriesAndResultsAreInArialBold9Point75) {
    for (const char* name : {"Text2", "Combo1", "Combo2", "Command1", "Label6", "Label7", "Label8"}) {
        const auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->font().family(), QStringLiteral("Arial")) << name;
        EXPECT_EQ(control->font().pointSizeF(), 9.75) << name;
        EXPECT_TRUE(control->font().bold()) << name;
        const QString used = QFontInfo(control->font()).family();
        EXPECT_TRUE(used == QStringLiteral("Arial") || used == QStringLiteral("Liberation Sans"))
            << used.toStdString();
    }
}

// Colour values keep red in the low byte, as the palette checks show: 0xFFFFC0 becomes (192, 255,
// 255) and 0x8000 becomes (0, 128, 0). 0x80000018 must resolve to the application's tool tip
// background.
TEST_F(MainWindowTest, TheColourSchemeIsGreenOnLightCyanOnTheToolTipBackground) {
    for (const auto* entry :
         std::initializer_list<const toolkit::ControlProperties*>{window->Text2, window->Combo1, window->Combo2}) {
        EXPECT_EQ(entry->BackColor(), 0xFFFFC0U);
        EXPECT_EQ(entry->ForeColor(), 0x8000U);
    }
    EXPECT_EQ(window->Text2->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(window->Text2->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(window->Combo1->palette().color(QPalette::Button), QColor(192, 255, 255));
    EXPECT_EQ(window->Combo2->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    EXPECT_EQ(window->Picture2->BackColor(), 0x80000018U);
    EXPECT_EQ(window->Command1->BackColor(), 0x80000018U);
    EXPECT_EQ(window->Picture2->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(window->Picture1->BackColor(), 0x8000000FU);
    EXPECT_EQ(window->BackColor(), 0x8000000FU);
    EXPECT_EQ(window->Picture3->BackColor(), 0xFFFFC0U);
    // Label6 starts grey; the request tests expect the panel colour once a result is shown.
    EXPECT_EQ(window->Label6->BackColor(), 0xC0C0C0U);
    EXPECT_EQ(window->Label6->ForeColor(), 0x8000U);
}

struct PictureCase {
    const char* name;
    const char* toolTip;
};

class Pictures : public MainWindowTest, public ::testing::WithParamInterface<PictureCase> {};

// Each picture's tool tip doubles as its accessible name, it must also carry a description, and
// its loaded picture must be exactly the control's size.
TEST_P(Pictures, FillTheirControlAndCarryTheirToolTipAndMeaning) {
    auto* image = window->findChild<toolkit::Image*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->toolTip(), QString::fromLatin1(GetParam().toolTip));
    EXPECT_EQ(image->accessibleName(), image->toolTip());
    EXPECT_FALSE(image->accessibleDescription().isEmpty());
    EXPECT_EQ(image->picture().size(), image->size());
}

// Tool tips are compared exactly, including the trailing spaces on the three result captions.
INSTANTIATE_TEST_SUITE_P(MainWindow, Pictures,
                         ::testing::Values(PictureCase{"Image7", "Exit"}, PictureCase{"Image8", "Help"},
                                           PictureCase{"Image6", "Welcome"},
                                           PictureCase{"Image1a", "The tax burden is (WON)  "},
                                           PictureCase{"Image1b", "The progressivity is  "},
                                           PictureCase{"Image1c", "The redistribution effect is  "},
                                           PictureCase{"Image2", "Three steps to get model estimations"},
                                           PictureCase{"Image3", "Step 1 - Choose the tax revenue (WON100m.)"},
                                           PictureCase{"Image4", "Step 2 - Choose the tax elasticity"},
                                           PictureCase{"Image5", "Step 3 - Choose the income range (WON)"}));

TEST_F(MainWindowTest, TheEntriesCarryTheirToolTips) {
    EXPECT_EQ(window->Text2->toolTip(), QStringLiteral("Enter a number here"));
    EXPECT_EQ(window->Combo1->toolTip(), QStringLiteral("Select a number from the list"));
    EXPECT_EQ(window->Combo2->toolTip(), QStringLiteral("Select a range from the list"));
    EXPECT_EQ(window->Command1->toolTip(), QStringLiteral("Click the button"));
    EXPECT_EQ(window->Command1->Caption(), QStringLiteral("GO"));
    // Image7 must use a cursor built from a pixmap; a standard cursor shape gives a null pixmap.
    EXPECT_EQ(window->Image8->Left(), 575.0);
    EXPECT_FALSE(window->Image7->cursor().pixmap().isNull()) << "the top-bar pictures show a pointing hand";
}

} // namespace
} // namespace levora::ui
