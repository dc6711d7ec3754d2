// SPDX-License-Identifier: GPL-3.0-or-later
// The estimation request, driven through the main window's real controls.

#include "main_window_fixture.h"

#include "main_window/frmWarning.h"

#include "levora/estimation.h"
#include "levora/estimation_request.h"
#include "levora/model_tables.h"
#include "levora/toolkit/number_format.h"

#include <QLocale>

#include <functional>
#include <random>
#include <string>

namespace levora::ui {
namespace {

/// The ways the "Input Problem" dialog can be closed.
enum class Close { OkButton, Background, CloseBox, EscapeKey };

// Names each closing way for the parameter printout below; a value outside the four enumerators
// falls through to an empty name.
std::string closeName(Close way) {
    switch (way) {
    case Close::OkButton:
        return "OK";
    case Close::Background:
        return "background";
    case Close::CloseBox:
        return "close box";
    case Close::EscapeKey:
        return "Esc";
    }
    return {};
}

// Closes the dialog as a user would: OK, a click at (10, 10) in the dialog's client area, the
// window's own close, or Escape. The rejection tests expect every one of these to close and unload
// it.
void close(frmWarning& dialog, Close way) {
    switch (way) {
    case Close::OkButton:
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        return;
    case Close::Background:
        QTest::mouseClick(dialog.client(), Qt::LeftButton, {}, QPoint(10, 10));
        return;
    case Close::CloseBox:
        dialog.close();
        return;
    case Close::EscapeKey:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
}

/// What the dialog looked like while it was up.
struct DialogSeen {
    // Set only by the callback, so it stays false when no frmWarning came up.
    bool shown = false;
    QString caption;
    // The dialog's position and size in twips as it reported them while open.
    QRectF twips;
    // Taken while the dialog is up, since the window's state after closing is checked separately.
    bool greetingHidden = false;
};

// Adds a hook that records and closes the input dialog, so a rejected request can be driven
// without blocking.
class RequestTest : public MainWindowTest {
protected:
    /// Closes the next "Input Problem" dialog the given way, noting what it
    /// looked like.
    DialogSeen& expectDialog(Close way) {
        // Clears the record of any earlier dialog; callers hold a reference to this single member,
        // so a second call also resets what an earlier reference shows.
        seen = {};
        testing::whenModal([this, way](QWidget& modal) {
            // Other modal windows are left alone.
            auto* dialog = qobject_cast<frmWarning*>(&modal);
            if (dialog == nullptr) {
                return;
            }
            seen.shown = true;
            seen.caption = dialog->Caption();
            seen.twips = QRectF(dialog->Left(), dialog->Top(), dialog->Width(), dialog->Height());
            seen.greetingHidden = !window->Image6->Visible();
            close(*dialog, way);
        });
        return seen;
    }

    DialogSeen seen;
};

// The fixed worked example: revenue 100, position 14 ("0.5") and position 8 (" 6000 to  6999",
// with two spaces) give a burden of "609." and the other two results in hppm.
TEST_F(RequestTest, TheWorkedExampleShowsItsThreeResults) {
    window->Show();
    request(QStringLiteral("100"), 14, 8);
    EXPECT_EQ(window->Combo1->List(14), QStringLiteral("0.5"));
    EXPECT_EQ(window->Combo2->List(8), QStringLiteral(" 6000 to  6999"));
    EXPECT_EQ(window->Text2->Text(), QStringLiteral("100"));
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("609."));
    EXPECT_EQ(window->Label7->Caption(), QStringLiteral("1124 hppm."));
    EXPECT_EQ(window->Label8->Caption(), QStringLiteral("172 hppm."));
    EXPECT_TRUE(resultsShown());
    // Label6 is grey after load, so this shows the request recolours the labels.
    for (const toolkit::Label* label : {window->Label6, window->Label7, window->Label8}) {
        EXPECT_EQ(label->BackColor(), 0xFFFFC0U) << "a shown result takes the panel's background";
    }
}

struct AcceptedCase {
    const char* typed;
    int elasticity;
    int range;
    const char* written;
};

class Accepted : public RequestTest, public ::testing::WithParamInterface<AcceptedCase> {};

// The typed revenue is written back rounded to four decimal places, and the expected results come
// from that written text, so the window must estimate with the rounded value: "150.123456" becomes
// "150.1235", " 0.00016 " is trimmed and becomes "0.0002", and "1e2" becomes "100".
TEST_P(Accepted, ShowTheEnginesResultsForTheRoundedRevenue) {
    const AcceptedCase& c = GetParam();
    window->Show();
    request(QString::fromLatin1(c.typed), c.elasticity, c.range);
    EXPECT_EQ(window->Text2->Text(), QString::fromLatin1(c.written));
    const auto expected =
        estimate(window->Text2->Text().toDouble(), c.elasticity, c.range, toolkit::userNumberFormat());
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(window->Label6->Caption().toStdString(), expected->BurdenText);
    EXPECT_EQ(window->Label7->Caption().toStdString(), expected->ProgressivityText);
    EXPECT_EQ(window->Label8->Caption().toStdString(), expected->RedistributionText);
    // The stored revenue is the rounded number as well.
    EXPECT_EQ(window->Revenue, window->Text2->Text().toDouble());
    EXPECT_TRUE(resultsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Revenues, Accepted,
    ::testing::Values(AcceptedCase{"150.123456", 14, 8, "150.1235"}, AcceptedCase{"202.9413", 0, 0, "202.9413"},
                      AcceptedCase{"-202.9413", 18, 24, "-202.9413"}, AcceptedCase{"-100", 14, 8, "-100"},
                      AcceptedCase{" 0.00016 ", 6, 12, "0.0002"}, AcceptedCase{"1e2", 9, 3, "100"}));

// Runs without Show. The burden for -100 is "-610.", not "-609.", so negative results are pinned
// as exact text rather than mirrored from the positive case.
TEST_F(RequestTest, ANegativeRevenueGivesANegativeBurden) {
    request(QStringLiteral("-100"), 14, 8);
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("-610."));
    EXPECT_EQ(window->Label7->Caption(), QStringLiteral("1124 hppm."));
}

struct RejectedCase {
    const char* typed;
    int elasticity;
    int range;
    const char* textAfter;
    Close way;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name a failing case instead of
// printing its raw bytes.
void PrintTo(const RejectedCase& c, std::ostream* out) {
    *out << '"' << c.typed << "\" " << c.elasticity << ' ' << c.range << " closed by " << closeName(c.way);
}

class Rejected : public RequestTest, public ::testing::WithParamInterface<RejectedCase> {};

// A good request first puts results on view, so the test proves a rejection hides them rather than
// leaving stale ones shown, while their captions stay as they were.
TEST_P(Rejected, HideTheResultsAndRaiseTheDialogWhateverWayItIsClosed) {
    const RejectedCase& c = GetParam();
    window->Show();
    request(QStringLiteral("100"), 14, 8);
    ASSERT_TRUE(resultsShown());
    const DialogSeen& dialog = expectDialog(c.way);
    request(QString::fromUtf8(c.typed), c.elasticity, c.range);
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.caption, QStringLiteral("Input Problem"));
    EXPECT_TRUE(dialog.greetingHidden) << "the whole result area is hidden while the dialog is up";
    EXPECT_EQ(window->Text2->Text(), QString::fromUtf8(c.textAfter));
    EXPECT_TRUE(onlyGreetingShown());
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("609.")) << "the old captions stay, hidden";
    EXPECT_FALSE(forms::frmWarning.isLoaded()) << "closing the dialog unloads it";
}

// textAfter shows the box is rewritten before the failing check: "0.00004" and "0.00005" both
// round to "0", which is rejected, and "150.123456" is still rounded when no range is chosen. The
// bound lies between 202.9413, accepted above, and 202.9414, so "202.94139" fails only once
// rounded up. "1e400" is beyond double range and "1,5" has a comma the default locale does not
// read. The last text starts with non-ASCII bytes, which request inserts rather than types.
INSTANTIATE_TEST_SUITE_P(FailureTable, Rejected,
                         ::testing::Values(RejectedCase{"", 14, 8, "", Close::OkButton},
                                           RejectedCase{"abc", 14, 8, "abc", Close::Background},
                                           RejectedCase{"1e400", 14, 8, "1e400", Close::CloseBox},
                                           RejectedCase{"922337203685478", 14, 8, "922337203685478",
                                                        Close::EscapeKey},
                                           RejectedCase{"0.00004", 14, 8, "0", Close::OkButton},
                                           RejectedCase{"0.00005", 14, 8, "0", Close::EscapeKey},
                                           RejectedCase{"202.94139", 14, 8, "202.9414", Close::Background},
                                           RejectedCase{"-202.9414", 14, 8, "-202.9414", Close::CloseBox},
                                           RejectedCase{"100", -1, 8, "100", Close::EscapeKey},
                                           RejectedCase{"150.123456", 14, -1, "150.1235", Close::OkButton},
                                           RejectedCase{"1,5", 14, 8, "1,5", Close::Background},
                                           RejectedCase{"12abc", 14, 8, "12abc", Close::CloseBox},
                                           RejectedCase{"\xe2\x80\x8b"
                                                        "100",
                                                        14, 8,
                                                        "\xe2\x80\x8b"
                                                        "100",
                                                        Close::OkButton}));

// Runs with no list chosen and the window not shown. The rectangle follows the main window's rule:
// (15360 − 4005) / 4 = 2838.75 and (11520 − 4170) / 4 = 1837.5.
TEST_F(RequestTest, TheDialogSitsAQuarterOfTheFreeSpaceFromTheTopLeft) {
    const DialogSeen& dialog = expectDialog(Close::OkButton);
    request(QStringLiteral("abc"), -1, -1);
    ASSERT_TRUE(dialog.shown);
    EXPECT_EQ(dialog.twips, QRectF(2838.75, 1837.5, 4005, 4170));
}

TEST_F(RequestTest, AnotherListChoiceLeavesTheShownResultsUnchanged) {
    window->Show();
    request(QStringLiteral("100"), 14, 8);
    // Choosing in a list only updates the stored index; the results change only when GO is
    // pressed.
    choose(window->Combo1, 3);
    choose(window->Combo2, 20);
    EXPECT_EQ(window->ElasticityIndex, 3);
    // RangeIndex is the list position plus one, 20 + 1, matching the RangeName(p + 1) numbering of
    // the list.
    EXPECT_EQ(window->RangeIndex, 21);
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("609."));
    EXPECT_EQ(window->Label7->Caption(), QStringLiteral("1124 hppm."));
    EXPECT_EQ(window->Label8->Caption(), QStringLiteral("172 hppm."));
    EXPECT_TRUE(resultsShown());
}

TEST_F(RequestTest, EnterOnTheFocusedGoButtonPressesIt) {
    window->Show();
    // Fields are set directly rather than typed, so only the Return key on the button is under
    // test.
    window->Text2->setText(QStringLiteral("100"));
    window->Combo1->setListIndex(14);
    window->Combo2->setListIndex(8);
    window->Command1->setFocus();
    QTest::keyClick(window->Command1, Qt::Key_Return);
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("609."));
}

TEST_F(RequestTest, EnterInTheEntryBoxOrAClosedListPressesGo) {
    window->Show();
    window->Text2->setText(QStringLiteral("100"));
    window->Combo1->setListIndex(14);
    window->Combo2->setListIndex(8);
    QTest::keyClick(window->Text2, Qt::Key_Return);
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("609."));
    window->Text2->setText(QStringLiteral("-100"));
    // Keypad Enter on the closed second list, with the lists still at 14 and 8, re-estimates for
    // the new text.
    QTest::keyClick(window->Combo2, Qt::Key_Enter);
    EXPECT_EQ(window->Label6->Caption(), QStringLiteral("-610."));
}

TEST_F(RequestTest, RevenuesAreReadAndWrittenInTheUsersLocale) {
    // With German as the default locale the comma is the decimal separator, so "150,123456" is
    // read, rounded and written back as "150,1235", and the engine gets the plain number 150.1235.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    window->Show();
    request(QStringLiteral("150,123456"), 14, 8);
    EXPECT_EQ(window->Text2->Text(), QStringLiteral("150,1235"));
    EXPECT_TRUE(resultsShown());
    const auto expected = estimate(150.1235, 14, 8, toolkit::userNumberFormat());
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(window->Label6->Caption().toStdString(), expected->BurdenText);
    // A point is the German group separator: "150.5" is no correctly
    // grouped number, and must not be read as 1505.
    const DialogSeen& dialog = expectDialog(Close::OkButton);
    request(QStringLiteral("150.5"), 14, 8);
    EXPECT_TRUE(dialog.shown);
    EXPECT_EQ(window->Text2->Text(), QStringLiteral("150.5"));
    // Restores the default locale so later tests read points again.
    QLocale::setDefault(QLocale::system());
}

// Whatever the user types or pastes, the window shows what the engine decides
// for exactly those inputs: its results, or the dialog with only the greeting
// left, and never the results of an earlier request as if they were fresh.
TEST_F(RequestTest, RandomInputGetsTheEnginesVerdictAndNothingStale) {
    // A seed from LEVORA_TEST_SEED repeats a failing run; otherwise each run draws a new seed,
    // which the trace prints.
    const QByteArray fixedSeed = qgetenv("LEVORA_TEST_SEED");
    const unsigned seed = fixedSeed.isEmpty() ? std::random_device{}() : fixedSeed.toUInt();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set LEVORA_TEST_SEED to repeat)");
    std::mt19937 random(seed);
    // Digits, signs, separators, exponent letters, whitespace, two non-ASCII characters and a
    // letter, so random text can reach each kind of parse failure.
    const QString alphabet =
        QStringLiteral("0123456789 .,-+eE\t") + QChar(0x4E00) + QChar(0x00A0) + QStringLiteral("x");
    auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // Returns a run of one to most digits.
    auto digits = [&pick](int most) {
        QString run;
        for (int i = pick(most) + 1; i > 0; --i) {
            run += QChar(u'0' + pick(10));
        }
        return run;
    };
    // Half the inputs look like numbers, so that both verdicts come up often.
    auto input = [&] {
        QString text;
        if (pick(2) == 0) {
            text = (pick(3) == 0 ? QStringLiteral("-") : QString()) + digits(3);
            if (pick(2) == 0) {
                text += QLatin1Char('.') + digits(7);
            }
            if (pick(6) == 0) {
                text += QStringLiteral("e-") + digits(1);
            }
            return text;
        }
        for (int i = pick(14); i > 0; --i) {
            text += alphabet.at(pick(static_cast<int>(alphabet.size())));
        }
        return text;
    };
    int accepted = 0;
    window->Show();
    for (int round = 0; round < 300; ++round) {
        const QString text = input();
        // One round in eight leaves a list unchosen.
        const int elasticity = pick(8) == 0 ? -1 : pick(ElasticityCount);
        const int range = pick(8) == 0 ? -1 : pick(RangeCount);
        // The verdict is computed from the same inputs before the window runs, and the dialog hook
        // is armed only when a rejection is expected.
        const RequestOutcome expected =
            requestEstimation(text.toStdString(), elasticity, range, toolkit::userNumberFormat());
        const DialogSeen* dialog = expected.rejected() ? &expectDialog(Close::OkButton) : nullptr;
        // setText passes non-Latin text through unchanged, which typing would not.
        window->Text2->setText(text);
        window->Combo1->setListIndex(elasticity);
        window->Combo2->setListIndex(range);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        SCOPED_TRACE("input \"" + text.toStdString() + "\"");
        // Whatever the verdict, the box must show the engine's rewritten revenue.
        EXPECT_EQ(window->Text2->Text().toStdString(), expected.revenueText);
        if (dialog != nullptr) {
            EXPECT_TRUE(dialog->shown);
            EXPECT_TRUE(onlyGreetingShown());
            continue;
        }
        // An accepted input must carry an estimation; stopping here keeps the lines below from
        // reading an empty value.
        ASSERT_TRUE(expected.estimation && expected.estimation->has_value());
        ++accepted;
        const Estimation& result = expected.estimation->value();
        EXPECT_TRUE(resultsShown());
        EXPECT_EQ(window->Label6->Caption().toStdString(), result.BurdenText);
        EXPECT_EQ(window->Label7->Caption().toStdString(), result.ProgressivityText);
        EXPECT_EQ(window->Label8->Caption().toStdString(), result.RedistributionText);
    }
    // Of 300 rounds, more than 50 must be accepted and more than 50 rejected, so both branches
    // were exercised for this seed.
    EXPECT_GT(accepted, 50) << "too few inputs were estimated to test the results";
    EXPECT_LT(accepted, 250) << "too few inputs were rejected to test the dialog";
}

// Texts set directly at lengths typing could not reach: 32767 nines, 5000 copies of one non-ASCII
// character, a one with 300 zeros, which fits a double but far exceeds the revenue bound, and a
// tab-padded negative zero. Each must raise the dialog and leave only the greeting.
TEST_F(RequestTest, PastedTextOfAnyLengthIsRejectedOrEstimatedNeverCrashes) {
    window->Show();
    for (const QString& text :
         {QString(32767, QLatin1Char('9')), QString(5000, QChar(0x4E00)),
          QStringLiteral("1") + QString(300, QLatin1Char('0')), QStringLiteral("\t-0.0\t")}) {
        const DialogSeen& dialog = expectDialog(Close::OkButton);
        window->Text2->setText(text);
        window->Combo1->setListIndex(14);
        window->Combo2->setListIndex(8);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        EXPECT_TRUE(dialog.shown) << text.left(20).toStdString();
        EXPECT_TRUE(onlyGreetingShown());
    }
}

} // namespace
} // namespace levora::ui
