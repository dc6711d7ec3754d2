// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages and the topics dialog as their loads lay them out.

#include "help_fixture.h"

#include "levora/help_texts.h"
#include "levora/toolkit/colour.h"

#include <QFontMetrics>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace levora::ui {
namespace {

// One control's expected Left, Top, Width and Height properties, in the same units as those
// properties. Values are compared exactly.
struct Placed {
    const char* control; // null: the child window itself
    double left;
    double top;
    double width;
    double height;
};

// show runs one of the help window's commands. form is the objectName of the one child it must
// load, and placed lists that child and its controls.
struct ChildCase {
    const char* name;
    std::function<void(MDIForm1&)> show;
    const char* form;
    std::vector<Placed> placed;
};

// The glossary's lengths are kept in single precision.
double single(double twips) { return static_cast<double>(static_cast<float>(twips)); }

// Computed in double and then rounded through float, so an exact comparison with the stored
// single-precision value holds. 888/728*10000+1200 is about 13397.80 before rounding.
const double glossaryHeight = single(888.0 / 728.0 * 10000 + 1200);
// 6225*1.8 is 11205, and single() removes any double rounding noise from the product.
const double glossaryWidth = single(6225 * 1.8);
// A client area is whole pixels wide: ScaleWidth is 533 or 747 pixels.
const double glossaryScaleWidth = 747 * 15;

// In each case the first entry is the child window itself, with a null control. The glossary's
// Label1 left is its width over 2.2, about 5093.18, rounded to single precision like the other
// glossary lengths.
const std::array<ChildCase, 4> children{{
    {"Topics",
     [](MDIForm1& w) { w.Command0_Click(); },
     "frmDLG",
     {{nullptr, 0, 0, 6000, 4000},
      {"Image5", 720, 600, 1005, 330},
      {"Image2", 720, 1200, 2280, 300},
      {"Image3", 720, 1680, 1935, 300},
      {"Image4", 720, 2160, 540, 300}}},
    {"Notice",
     [](MDIForm1& w) { w.Command2_Click(); },
     "frmNote",
     {{nullptr, 0, 0, 6600, 5800},
      {"Picture2", 600, 600, 1388, 748},
      {"Image1", 8, 8, 1260, 735},
      {"Label1", 600, 1748, 3405, 318},
      {"Picture1", 0, 2066, 6600, 5800}}},
    {"HowTo",
     [](MDIForm1& w) { w.command3_Click(); },
     "frmHowTo",
     {{nullptr, 0, 0, 8000, 6000}, {"Image1", 300, 600, 2250, 420}, {"Picture1", 0, 975, 7995, 5025}}},
    {"Glossary",
     [](MDIForm1& w) { w.Command4_Click(); },
     "frmGloss",
     {{nullptr, 0, 0, glossaryWidth, glossaryHeight},
      {"Label1", single(glossaryWidth / 2.2), 600, 2055, 375},
      {"Image1", 480, 600, 600, 360},
      {"Picture1", 0, 975, glossaryScaleWidth, glossaryHeight}}},
}};

class ChildLayout : public HelpTest, public ::testing::WithParamInterface<ChildCase> {
protected:
    // Opens the help by clicking the Help picture and runs the case's command. Returns the child
    // only when exactly one child is loaded and it has the expected name, else null.
    toolkit::Form* shown() {
        requestHelp();
        MDIForm1* window = help();
        if (window == nullptr) {
            return nullptr;
        }
        GetParam().show(*window);
        const QList<toolkit::Form*> loaded = window->childForms();
        return loaded.size() == 1 && loaded.front()->objectName() == QString::fromLatin1(GetParam().form)
                   ? loaded.front()
                   : nullptr;
    }

    // A null control name means the child form itself; otherwise its descendants are searched by
    // objectName.
    static QObject* part(toolkit::Form& child, const char* control) {
        return control == nullptr ? static_cast<QObject*>(&child)
                                  : child.findChild<QWidget*>(QString::fromLatin1(control));
    }
};

TEST_P(ChildLayout, PlacesEveryPartWhereItsLoadPutsIt) {
    toolkit::Form* child = shown();
    ASSERT_NE(child, nullptr);
    for (const Placed& placed : GetParam().placed) {
        const QObject* object = part(*child, placed.control);
        ASSERT_NE(object, nullptr) << placed.control;
        const std::string name = placed.control != nullptr ? placed.control : GetParam().form;
        EXPECT_EQ(object->property("Left").toDouble(), placed.left) << name;
        EXPECT_EQ(object->property("Top").toDouble(), placed.top) << name;
        EXPECT_EQ(object->property("Width").toDouble(), placed.width) << name;
        EXPECT_EQ(object->property("Height").toDouble(), placed.height) << name;
        // The child itself is skipped here, because its visibility is checked after the loop.
        if (const auto* widget = qobject_cast<const QWidget*>(object); widget != nullptr && widget != child) {
            EXPECT_TRUE(widget->isVisible()) << name;
        }
    }
    EXPECT_EQ(child->BackColor(), toolkit::systemColour(toolkit::SystemColour::WindowBackground));
    // Each child sits at the origin of the help window's workspace, measured in pixels on its
    // frame.
    EXPECT_EQ(placement(*child).topLeft(), QPoint(0, 0));
    EXPECT_TRUE(child->isVisible());
}

TEST_P(ChildLayout, AResizeChangesNothing) {
    toolkit::Form* child = shown();
    ASSERT_NE(child, nullptr);
    // The child is shrunk to 3000 by 2000 and pending events are processed, so any resize handling
    // has run before the controls are measured.
    child->setWidth(3000);
    child->setHeight(2000);
    QCoreApplication::processEvents();
    for (const Placed& placed : GetParam().placed) {
        // The child's own size did change, so only its controls are compared.
        if (placed.control == nullptr) {
            continue;
        }
        const QObject* object = part(*child, placed.control);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->property("Left").toDouble(), placed.left) << placed.control;
        EXPECT_EQ(object->property("Top").toDouble(), placed.top) << placed.control;
        EXPECT_EQ(object->property("Width").toDouble(), placed.width) << placed.control;
        EXPECT_EQ(object->property("Height").toDouble(), placed.height) << placed.control;
    }
}

TEST_P(ChildLayout, IsABorderlessChildOfTheHelpWindow) {
    toolkit::Form* child = shown();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isChild());
    EXPECT_EQ(child->borderStyle(), toolkit::BorderStyle::None);
    EXPECT_EQ(child->window(), help()) << "inside the help window, not a window of its own";
    // The child's parent widget, its frame in the workspace, must carry the frameless hint as
    // well.
    EXPECT_TRUE(child->parentWidget()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

INSTANTIATE_TEST_SUITE_P(Children, ChildLayout, ::testing::ValuesIn(children),
                         [](const ::testing::TestParamInfo<ChildCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HelpTest, TheLinksShowTheHandAndTheirTips) {
    requestHelp();
    frmDLG* dialog = forms::frmDLG.existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Image2->toolTip(), QStringLiteral("Notice the data and results"));
    EXPECT_EQ(dialog->Image3->toolTip(), QStringLiteral("How to get inputs and outputs"));
    EXPECT_EQ(dialog->Image4->toolTip(), QStringLiteral("Glossary"));
    for (const toolkit::Image* link : {dialog->Image2, dialog->Image3, dialog->Image4}) {
        // Each link needs a bitmap cursor and a picture of its own.
        EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor) << link->objectName().toStdString();
        EXPECT_FALSE(link->pixmap().isNull());
    }
}

// The notice page's picture box reaches below the page; the page shows its
// upper part only.
TEST_F(HelpTest, TheNoticePictureBoxReachesBelowThePage) {
    requestHelp();
    forms::MDIForm1->Command2_Click();
    frmNote* page = forms::frmNote.existing();
    ASSERT_NE(page, nullptr);
    // The picture box's bottom lies below the page's Height, and in pixels it reaches at least the
    // bottom of the client area.
    EXPECT_GT(page->Picture1->Top() + page->Picture1->Height(), page->Height());
    EXPECT_EQ(page->Picture1->geometry().bottom() >= page->client()->height(), true);
}

// The how-to picture is 400 pixels (6000 twips) high; its box is 5025 twips.
TEST_F(HelpTest, TheHowToPictureIsCutAtTheBottomOfItsBox) {
    requestHelp();
    forms::MDIForm1->command3_Click();
    frmHowTo* page = forms::frmHowTo.existing();
    ASSERT_NE(page, nullptr);
    // 5025 twips at 15 twips per pixel gives 335 pixels, less than the picture's own height.
    EXPECT_EQ(page->Picture1->height(), 335);
    EXPECT_LT(page->Picture1->height(), QImage(QStringLiteral(":/pictures/howto_page.png")).height());
}

struct TextCase {
    const char* name;
    std::function<void(MDIForm1&)> show;
    std::function<toolkit::PictureBox*()> picture;
    std::string_view sample;
};

class PageText : public HelpTest, public ::testing::WithParamInterface<TextCase> {};

// A screen reader reads the page's picture by its accessible description.
TEST_P(PageText, ThePagePictureCarriesTheFullEnglishText) {
    requestHelp();
    GetParam().show(forms::MDIForm1.get());
    toolkit::PictureBox* picture = GetParam().picture();
    ASSERT_NE(picture, nullptr);
    // The sample comes from the help text tables, so the test follows those texts when they
    // change.
    const QString sample = QString::fromUtf8(GetParam().sample);
    EXPECT_TRUE(picture->accessibleDescription().contains(sample))
        << picture->accessibleDescription().toStdString();
    // A screen reader also needs a non-empty name for the picture.
    EXPECT_FALSE(picture->accessibleName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageText,
    ::testing::Values(TextCase{"Notice", [](MDIForm1& w) { w.Command2_Click(); },
                               [] { return forms::frmNote->Picture1; }, help::NoticeParagraphs[1]},
                      TextCase{"HowTo", [](MDIForm1& w) { w.command3_Click(); },
                               [] { return forms::frmHowTo->Picture1; }, help::HowToInputs.notes[1].english},
                      TextCase{"Glossary", [](MDIForm1& w) { w.Command4_Click(); },
                               [] { return forms::frmGloss->Picture1; }, help::Glossary.back().englishDefinition}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

TEST_F(HelpTest, ThePageTitlesFitTheirLabels) {
    requestHelp();
    forms::MDIForm1->Command2_Click();
    const toolkit::Label* notice = forms::frmNote->Label1;
    // The title's width in its own font must not exceed the label's width, so no part of it is cut
    // off.
    EXPECT_LE(QFontMetrics(notice->font()).horizontalAdvance(notice->text()), notice->width());
    forms::MDIForm1->Command4_Click();
    const toolkit::Label* glossary = forms::frmGloss->Label1;
    EXPECT_LE(QFontMetrics(glossary->font()).horizontalAdvance(glossary->text()), glossary->width());
}

} // namespace
} // namespace levora::ui
