// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's controls.

#include "levora/toolkit/controls.h"
#include "levora/toolkit/line.h"
#include "levora/toolkit/runtime.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace levora::toolkit {
namespace {

// Each test gets a fresh 400 by 300 pixel Surface with no parent. Controls made with new take it
// as their parent and go when the unique_ptr releases it.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<Surface>(nullptr);
        window->resize(400, 300);
    }

    std::unique_ptr<Surface> window;
};

TEST_F(ControlTest, AControlIsPlacedInWholePixelsAndKeepsItsTwips) {
    auto* box = new TextBox(window.get(), QStringLiteral("Text2"));
    // At 15 twips per pixel, 600, 2640, 3615 and 375 twips become 40, 176, 241 and 25 pixels.
    box->Move(600, 2640, 3615, 375);
    EXPECT_EQ(box->geometry(), QRect(40, 176, 241, 25));
    // 607.4 twips is 40.49 pixels, so x stays 40 while Left keeps the exact value set.
    box->setLeft(607.4);
    EXPECT_EQ(box->Left(), 607.4);
    EXPECT_EQ(box->x(), 40);
    EXPECT_EQ(box->property("Width").toDouble(), 3615.0);
    // A negative height and an infinite top are rejected, and the last check shows they leave the
    // geometry as it was.
    EXPECT_THROW(box->setHeight(-15), RunTimeError);
    EXPECT_THROW(box->setTop(std::numeric_limits<double>::infinity()), RunTimeError);
    EXPECT_EQ(box->geometry(), QRect(40, 176, 241, 25));
}

TEST_F(ControlTest, SettingATextRaisesChange) {
    auto* box = new TextBox(window.get(), QStringLiteral("Text2"));
    QSignalSpy changes(box, &TextBox::Change);
    // One Change is raised per setText, and the Text property reads back the same value.
    box->setText(QStringLiteral("100"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box->property("Text").toString(), QStringLiteral("100"));
}

TEST_F(ControlTest, AListHasNoSelectionUntilOneIsMade) {
    auto* list = new ComboBox(window.get(), QStringLiteral("Combo1"));
    // A new list reports -1, meaning nothing is selected.
    EXPECT_EQ(list->ListIndex(), -1);
    list->AddItem(QStringLiteral("-0.9"));
    list->AddItem(QStringLiteral("-0.8"));
    EXPECT_EQ(list->ListCount(), 2);
    QSignalSpy clicks(list, &ComboBox::Click);
    // Setting -1 again still raises Click, so the count of 2 covers both assignments.
    list->setListIndex(-1);
    EXPECT_EQ(list->ListIndex(), -1);
    list->setListIndex(1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 2) << "setting ListIndex raises Click";
    // Valid indexes run from -1 to ListCount - 1. Both -2 and 2 throw, and the selection stays at
    // 1.
    for (const int outside : {-2, 2}) {
        EXPECT_THROW(list->setListIndex(outside), RunTimeError);
    }
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->List(0), QStringLiteral("-0.9"));
    EXPECT_THROW(static_cast<void>(list->List(2)), RunTimeError);
}

TEST_F(ControlTest, ChoosingAnItemFromTheKeyboardRaisesClick) {
    auto* list = new ComboBox(window.get(), QStringLiteral("Combo2"));
    list->AddItem(QStringLiteral("a"));
    list->AddItem(QStringLiteral("b"));
    window->show();
    QSignalSpy clicks(list, &ComboBox::Click);
    // With nothing selected, Down picks the first item and raises exactly one Click.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list->ListIndex(), 0);
}

TEST_F(ControlTest, AnImageIsClickedByALeftClickReleasedOnIt) {
    auto* image = new Image(window.get(), QStringLiteral("Image7"));
    // 90, 105, 465 and 255 twips place the image at 6, 7 with a size of 31 by 17 pixels. So (3, 3)
    // is inside it and (200, 200) is outside.
    image->Move(90, 105, 465, 255);
    window->show();
    QSignalSpy clicks(image, &Image::Click);
    // Only this first left click counts. The right click does not, and neither does a left press
    // that is released outside the image.
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlTest, AnImageNamesItselfByItsToolTipAndFailsOnAMissingPicture) {
    auto* image = new Image(window.get(), QStringLiteral("Image6"));
    // The tooltip also serves as the accessible name. A picture path that does not exist throws as
    // soon as it is set.
    image->setToolTipText(QStringLiteral("Welcome"));
    EXPECT_EQ(image->toolTip(), QStringLiteral("Welcome"));
    EXPECT_EQ(image->accessibleName(), QStringLiteral("Welcome"));
    EXPECT_THROW(image->setPicture(QStringLiteral(":/no/such/picture.png")), RunTimeError);
}

TEST_F(ControlTest, ALabelShowsItsCaptionAsPlainText) {
    auto* label = new Label(window.get(), QStringLiteral("Label6"));
    // The markup is shown literally, and the Caption property returns it unchanged.
    label->setCaption(QStringLiteral("<b>609.</b>"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->property("Caption").toString(), QStringLiteral("<b>609.</b>"));
}

TEST_F(ControlTest, ColoursGoOnThePaletteAndSystemColoursComeFromTheApplication) {
    auto* box = new TextBox(window.get(), QStringLiteral("Text2"));
    // Colours are stored low byte red, so 0xFFFFC0 gives red 192, green 255 and blue 255, and
    // 0x8000 gives green 128.
    box->setBackColor(0xFFFFC0);
    box->setForeColor(0x8000);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 128, 0));
    auto* panel = new PictureBox(window.get(), QStringLiteral("Picture2"));
    // A value with the high bit set is taken as a system colour. BackColor returns it as set,
    // while the palette takes the application's tooltip base colour. An unknown one throws and
    // keeps the old value.
    panel->setBackColor(0x80000018);
    EXPECT_EQ(panel->BackColor(), 0x80000018U);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_THROW(panel->setBackColor(0x80000063), RunTimeError);
    EXPECT_EQ(panel->BackColor(), 0x80000018U);
}

TEST_F(ControlTest, ALineIsPaintedAboveTheControlsOfItsSurface) {
    // A white background lets the blue panel and the red line be told apart pixel by pixel.
    window->setSurfaceColour(0xFFFFFF);
    auto* box = new PictureBox(window.get(), QStringLiteral("Picture3"));
    // 150 and 1500 twips place the panel from pixel 10 to pixel 110 on both axes.
    box->Move(150, 150, 1500, 1500);
    box->setBackColor(0xFF0000); // blue
    auto* line = new Line(window.get(), QStringLiteral("Line11"));
    line->setBorderColor(0x0000FF); // red
    // A horizontal line at 600 twips, which is pixel row 40, running 3000 twips, or 200 pixels.
    line->setX1(0);
    line->setY1(600);
    line->setX2(3000);
    line->setY2(600);
    window->show();
    const QImage picture = window->grab().toImage();
    // (50, 40) is inside the panel on the line's row. (5, 40) is left of the panel, and (50, 41)
    // is panel just below the line.
    EXPECT_EQ(picture.pixelColor(50, 40), QColor(255, 0, 0)) << "the line covers the panel at its row";
    EXPECT_EQ(picture.pixelColor(5, 40), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(50, 41), QColor(0, 0, 255));
    // With the line hidden, the panel shows again on that row.
    line->setVisible(false);
    EXPECT_EQ(window->grab().toImage().pixelColor(50, 40), QColor(0, 0, 255));
}

TEST_F(ControlTest, ALineRejectsBadValues) {
    auto* line = new Line(window.get(), QStringLiteral("Line5"));
    // Zero width, a colour past 24 bits and a NaN coordinate all throw, and the defaults of 1 and
    // 0 stay.
    EXPECT_THROW(line->setBorderWidth(0), RunTimeError);
    EXPECT_THROW(line->setBorderColor(0x1000000), RunTimeError);
    EXPECT_THROW(line->setX1(std::numeric_limits<double>::quiet_NaN()), RunTimeError);
    EXPECT_EQ(line->BorderWidth(), 1);
    EXPECT_EQ(line->X1(), 0.0);
}

TEST_F(ControlTest, AClickOnAControlIsNoClickOnItsSurface) {
    auto* image = new Image(window.get(), QStringLiteral("Image1"));
    // The image covers pixels 0 to 60 on both axes and the panel 100 to 160 across, so (300, 200)
    // on the surface misses both.
    image->Move(0, 0, 900, 900);
    auto* box = new PictureBox(window.get(), QStringLiteral("Picture1"));
    box->Move(1500, 0, 900, 900);
    QSignalSpy surfaceClicks(window.get(), &Surface::Click);
    QSignalSpy imageClicks(image, &Image::Click);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    // The click on the panel raises no surface Click either, though only the image counts its own.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(imageClicks.count(), 1);
    EXPECT_EQ(surfaceClicks.count(), 0) << "the press landed on a control";
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(surfaceClicks.count(), 1);
}

// A picture is checked when it is set but decoded only once its control is
// shown, painted or asked for it; a hidden control never holds it.
TEST_F(ControlTest, AnImageDecodesItsPictureWhenItIsFirstShown) {
    // Two pictures of different sizes, 12 by 8 and 5 by 5, so the pixmap size shows which one was
    // decoded.
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    const QString resource = QDir::temp().filePath(QStringLiteral("levora-image-test.png"));
    ASSERT_TRUE(picture.save(resource));
    QImage other(5, 5, QImage::Format_RGB32);
    other.fill(QColor(0, 200, 0));
    const QString otherResource = QDir::temp().filePath(QStringLiteral("levora-image-test-other.png"));
    ASSERT_TRUE(other.save(otherResource));

    auto* shown = new Image(window.get(), QStringLiteral("Image1"));
    auto* hidden = new Image(window.get(), QStringLiteral("Image2"));
    auto* asked = new Image(window.get(), QStringLiteral("Image3"));
    hidden->setVisible(false);
    asked->setVisible(false);
    // setPicture checks the file but leaves the pixmap empty while the window is not shown.
    for (Image* image : {shown, hidden, asked}) {
        image->setPicture(resource);
        EXPECT_TRUE(image->pixmap().isNull()) << "not decoded before the window is shown";
    }
    window->show();
    EXPECT_EQ(shown->pixmap().size(), QSize(12, 8));
    EXPECT_TRUE(hidden->pixmap().isNull()) << "a hidden picture is never decoded";
    // Asking for picture() decodes it even though the control is hidden. (11, 7) is the last pixel
    // of the 12 by 8 picture.
    EXPECT_EQ(asked->picture().toImage().pixel(11, 7), qRgb(0, 0, 200));

    shown->setPicture(otherResource);
    EXPECT_EQ(shown->pixmap().size(), QSize(5, 5)) << "a shown control shows a new picture at once";
    // The first picture is replaced while hidden, so it is never decoded, and showing the control
    // decodes only the second.
    hidden->setPicture(otherResource);
    hidden->setVisible(true);
    EXPECT_EQ(hidden->pixmap().size(), QSize(5, 5)) << "the last picture set is the one decoded";
    EXPECT_THROW(hidden->setPicture(QStringLiteral(":/no/such/picture.png")), RunTimeError);
    EXPECT_EQ(hidden->pixmap().size(), QSize(5, 5)) << "a failed picture leaves the one shown";

    QFile broken(resource);
    ASSERT_TRUE(broken.open(QIODevice::ReadWrite));
    // The header stays whole; the picture data and the end are cut off.
    ASSERT_TRUE(broken.resize(broken.size() - 20));
    broken.close();
    auto* damaged = new Image(window.get(), QStringLiteral("Image4"));
    damaged->setVisible(false);
    // Setting the cut file succeeds because its header still reads. The damage shows only when the
    // picture is decoded on showing.
    damaged->setPicture(resource);
    damaged->setVisible(true);
    EXPECT_TRUE(damaged->pixmap().isNull()) << "a picture whose data cannot be read is left blank";
    QFile::remove(resource);
    QFile::remove(otherResource);
}

TEST_F(ControlTest, APictureBoxShowsItsPictureInsideItsSunkenEdge) {
    auto* box = new PictureBox(window.get(), QStringLiteral("picIcon"));
    // 600 twips is 40 by 40 pixels, room for the 16 pixel picture with white left over.
    box->Move(0, 0, 600, 600);
    box->setBackColor(RGB(255, 255, 255));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    const QString resource = QDir::temp().filePath(QStringLiteral("levora-picture-box-test.png"));
    ASSERT_TRUE(picture.save(resource));
    box->setPicture(resource);
    EXPECT_EQ(QColor(box->grab().toImage().pixel(0, 0)), QColor(200, 0, 0)) << "without an edge, at the corner";
    // The two-pixel edge shifts the picture to pixels 2 to 17, so pixel 18 is the white
    // background.
    box->setSunkenEdge(true);
    const QImage shown = box->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(2, 2)), QColor(200, 0, 0)) << "inside the two-pixel edge";
    EXPECT_EQ(QColor(shown.pixel(17, 17)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(18, 18)), QColor(Qt::white)) << "the background beyond the picture";
    EXPECT_NE(QColor(shown.pixel(0, 10)), QColor(200, 0, 0));
    // On row 10, pixel 0 is the left edge and pixel 39 the right edge, and they are drawn in
    // different shades.
    EXPECT_NE(shown.pixel(0, 10), shown.pixel(39, 10)) << "dark on the upper left, light on the lower right";
    QFile::remove(resource);
    EXPECT_THROW(box->setPicture(QStringLiteral(":/no/such/picture.png")), RunTimeError);
}

TEST(IntervalTimer, TicksWhileEnabledWithAnInterval) {
    IntervalTimer timer(nullptr, QStringLiteral("Timer1"));
    QSignalSpy ticks(&timer, &IntervalTimer::Timer);
    // After setInterval(5) the timer ticks with no enable call in between. The wait allows up to
    // five seconds for the first tick.
    timer.setInterval(5);
    EXPECT_TRUE(ticks.wait(5000));
    timer.setEnabled(false);
    const auto seen = ticks.count();
    // 30 ms spans several 5 ms intervals, so a disabled timer that still ticked would show up
    // here.
    QTest::qWait(30);
    EXPECT_EQ(ticks.count(), seen);
    EXPECT_THROW(timer.setInterval(-1), RunTimeError);
}

} // namespace
} // namespace levora::toolkit

namespace levora::toolkit {
namespace {

TEST(IntervalTimer, NeverTicksEarly) {
    IntervalTimer timer(nullptr, QStringLiteral("Timer1"));
    QElapsedTimer clock;
    QSignalSpy ticks(&timer, &IntervalTimer::Timer);
    clock.start();
    // The clock starts before the interval is set, so the first tick has to come at least 200 ms
    // after it.
    timer.setInterval(200);
    ASSERT_TRUE(ticks.wait(5000));
    EXPECT_GE(clock.elapsed(), 200);
}

} // namespace
} // namespace levora::toolkit
