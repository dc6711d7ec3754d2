// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/Form2.h"

#include "shared/ProgramFlags.h"
#include "shared/picture.h"

#include "levora/toolkit/colour.h"
#include "levora/toolkit/fonts.h"
#include "levora/toolkit/twips.h"

#include <QDate>
#include <QLinearGradient>
#include <QPainter>

namespace levora::ui {

namespace {

// These values are used for the window background, the year label's colours and the rule beside
// the flag.
constexpr toolkit::ColourValue DarkBlue = 0x800000;
constexpr toolkit::ColourValue Yellow = 0x00FFFF;

/// A band shaded from the window's dark blue to a light blue and back.
class GradientBand : public toolkit::PictureBox {
public:
    GradientBand(QWidget* container, const QString& name) : PictureBox(container, name) {}

protected:
    // The base paints first, then the gradient covers the whole client rect. It runs left to right
    // across the current width and is dark at both ends and lightest at the middle, so it
    // stretches to whatever width Form_Load gives the band.
    void paintEvent(QPaintEvent* event) override {
        PictureBox::paintEvent(event);
        QLinearGradient shade(0, 0, width(), 0);
        shade.setColorAt(0, QColor(0x00, 0x00, 0x80));
        shade.setColorAt(0.5, QColor(0x40, 0xA0, 0xFF));
        shade.setColorAt(1, QColor(0x00, 0x00, 0x80));
        QPainter(this).fillRect(rect(), shade);
    }
};

} // namespace

// The rule, year label, band, map and large flag get their real places in Form_Load, which works
// from the screen size. The map and large flag are created hidden, and nothing here shows them.
Form2::Form2()
    : Form(QStringLiteral("Form2"), toolkit::BorderStyle::None, toolkit::CaptionButtons::CloseOnly, 9600, 7200) {
    const QString flagText = QStringLiteral("The flag of North Korea");
    setCaption(QStringLiteral("Levora for N.Korea"));
    setBackColor(DarkBlue);
    picFlagFrame = new toolkit::PictureBox(client(), QStringLiteral("picFlagFrame"));
    picFlagFrame->Move(0, 0, 780, 420);
    picFlagFrame->setSunkenEdge(true);
    picFlagFrame->setAccessibleName(QStringLiteral("Flag"));
    picFlagFrame->setDescription(QStringLiteral("The frame around the small flag of North Korea."));
    // imgFlag is a child of the frame, so its Move is relative to the frame. 30 + 720 + 30 = 780
    // and 30 + 360 + 30 = 420 leave an even 30 margin inside the frame.
    imgFlag = picture(picFlagFrame, QStringLiteral("imgFlag"), QStringLiteral("flag_small"), flagText, flagText);
    imgFlag->Move(30, 30, 720, 360);
    Line1 = new toolkit::Line(client(), QStringLiteral("Line1"));
    Line1->setBorderColor(Yellow);
    lblYear = new toolkit::Label(client(), QStringLiteral("lblYear"));
    lblYear->setFont(toolkit::dialogFont(12, true));
    lblYear->setBackColor(DarkBlue);
    lblYear->setForeColor(Yellow);
    lblYear->setDescription(QStringLiteral("The current year."));
    picBand = new GradientBand(client(), QStringLiteral("picBand"));
    picBand->setAccessibleName(QStringLiteral("Band"));
    picBand->setDescription(QStringLiteral("A band shaded from dark blue to light blue and back."));
    const QString mapText = QStringLiteral("A map of East Asia with North Korea marked");
    imgMap = picture(client(), QStringLiteral("imgMap"), QStringLiteral("map_east_asia"), mapText, mapText);
    imgMap->Move(0, 0, 3780, 3000);
    imgMap->setVisible(false);
    imgFlagLarge =
        picture(client(), QStringLiteral("imgFlagLarge"), QStringLiteral("flag_large"), flagText, flagText);
    imgFlagLarge->Move(0, 0, 2880, 1440);
    imgFlagLarge->setVisible(false);
}

// Records that the window is loaded, then lays it out over the whole screen.
void Form2::Form_Load() {
    // The flag is set before any layout step, so it reads 1 from the start of loading.
    MapWindowLoaded = 1;
    setLeft(0);
    setTop(0);
    setWidth(toolkit::Screen::Width());
    setHeight(toolkit::Screen::Height());
    // The frame sits 720 from the right edge. For example, a ScaleWidth of 19200 gives 19200 − 780
    // − 720 = 17700, and the rule then goes at 17700 − 360 = 17340.
    picFlagFrame->setLeft(ScaleWidth() - picFlagFrame->Width() - 720);
    picFlagFrame->setTop(480);
    // This equals 480 + 420 = 900 as long as the frame keeps its designed height, and every later
    // row is stacked from it.
    const double belowFlag = picFlagFrame->Top() + picFlagFrame->Height();
    Line1->setX1(picFlagFrame->Left() - 360);
    Line1->setX2(Line1->X1());
    // The rule runs from 360 down to 600 past the frame's bottom, which with belowFlag 900 is
    // 1500.
    Line1->setY1(360);
    Line1->setY2(belowFlag + 600);
    lblYear->Move(picFlagFrame->Left(), belowFlag + 120, 1500, 330);
    lblYear->setCaption(QStringLiteral("A.D. ") + QDate::currentDate().toString(QStringLiteral("yyyy")));
    // The band spans the full width just under the year. With the year at 900 + 120 = 1020 and 330
    // high, the band top is 1020 + 330 + 360 = 1710.
    picBand->Move(0, lblYear->Top() + lblYear->Height() + 360, ScaleWidth(), 480);
    // The map is centred across and starts 360 under the band: 1710 + 480 + 360 = 2550. The large
    // flag shares that top, 720 from the left edge.
    imgMap->setLeft((ScaleWidth() - imgMap->Width()) / 2);
    imgMap->setTop(picBand->Top() + picBand->Height() + 360);
    imgFlagLarge->setLeft(720);
    imgFlagLarge->setTop(imgMap->Top());
}

// Cancel is left untouched, so the unload always proceeds and the flag returns to 0.
void Form2::Form_Unload(std::int16_t& Cancel) {
    static_cast<void>(Cancel);
    MapWindowLoaded = 0;
}

} // namespace levora::ui
