// SPDX-License-Identifier: GPL-3.0-or-later
// The lifecycle and the measures of the toolkit's windows.

#include "modal.h"

#include "levora/toolkit/controls.h"
#include "levora/toolkit/events.h"
#include "levora/toolkit/form.h"
#include "levora/toolkit/runtime.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace levora::toolkit {
namespace {

// Names of the windows in the order their unload handlers ran, cleared in SetUp.
std::vector<QString>& unloadLog() {
    static std::vector<QString> log;
    return log;
}

/// A window that counts its events.
class Probe : public Form {
public:
    // A 3000 by 2000 twip window with a minimize button and the given border, FixedSingle by
    // default.
    explicit Probe(const QString& name = QStringLiteral("Probe"), BorderStyle border = BorderStyle::FixedSingle)
        : Form(name, border, CaptionButtons::Minimize, 3000, 2000) {}

    int loads = 0;
    int unloads = 0;
    int clicks = 0;
    // When set, the unload handler sets Cancel to 1.
    bool cancelUnload = false;
    // Runs at the end of the unload handler, after any cancel is set, so a test can act from
    // inside an unload.
    std::function<void()> onUnload;

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(std::int16_t& Cancel) override {
        ++unloads;
        unloadLog().push_back(objectName());
        if (cancelUnload) {
            Cancel = 1;
        }
        if (onUnload) {
            onUnload();
        }
    }
    void Form_Click() override { ++clicks; }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { unloadLog().clear(); }
    // releaseForms also clears the ended state that End leaves behind. The deferred deletes
    // destroy unloaded windows before the next test.
    void TearDown() override {
        releaseForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormTest, LoadRunsFormLoadOnceAndShowLoadsFirst) {
    auto* probe = new Probe;
    EXPECT_FALSE(probe->isLoaded());
    // Show loads first. The later Load and Show calls do not run Form_Load again, so loads stays
    // 1.
    probe->Show();
    probe->Load();
    probe->Show();
    EXPECT_EQ(probe->loads, 1);
    EXPECT_TRUE(probe->isVisible());
    // Hiding does not unload.
    probe->Hide();
    EXPECT_FALSE(probe->isVisible());
    EXPECT_TRUE(probe->isLoaded());
}

TEST_F(FormTest, AnInstanceIsCreatedOnFirstUseAndFreshAfterUnload) {
    FormInstance<Probe> instance;
    // existing() never creates, so it stays null after this Unload of an unloaded instance.
    instance.Unload();
    EXPECT_EQ(instance.existing(), nullptr) << "unloading an unloaded window creates none";
    // The arrow creates and loads the window on first use.
    instance->Show();
    Probe* firstWindow = instance.existing();
    ASSERT_NE(firstWindow, nullptr);
    const QPointer<Probe> first = firstWindow;
    EXPECT_EQ(firstWindow->loads, 1);
    instance.Unload();
    EXPECT_FALSE(instance.isLoaded());
    EXPECT_EQ(firstWindow->unloads, 1);
    EXPECT_FALSE(firstWindow->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "an unloaded window is destroyed";
    // After the unload, get() gives a new window with fresh counts.
    Probe& second = instance.get();
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.unloads, 0);
}

TEST_F(FormTest, UnloadCanBeCancelled) {
    auto* probe = new Probe;
    probe->Show();
    probe->cancelUnload = true;
    // A cancelled unload leaves the window loaded and shown. The handler still ran, so unloads
    // counts both attempts.
    probe->Unload();
    EXPECT_TRUE(probe->isLoaded());
    EXPECT_TRUE(probe->isVisible());
    probe->cancelUnload = false;
    probe->Unload();
    EXPECT_TRUE(probe->isUnloaded());
    EXPECT_EQ(probe->unloads, 2);
}

TEST_F(FormTest, TheCloseBoxUnloadsTheWindow) {
    auto* probe = new Probe;
    probe->Show();
    // close, as from the close box, goes through the unload handler.
    probe->close();
    EXPECT_EQ(probe->unloads, 1);
    EXPECT_TRUE(probe->isUnloaded());
    EXPECT_FALSE(probe->isVisible());
}

TEST_F(FormTest, AModalShowWaitsWithTheOtherWindowsBlocked) {
    auto* main = new Probe(QStringLiteral("Main"));
    auto* button = new CommandButton(main->client(), QStringLiteral("Button"));
    button->Move(0, 0, 900, 450);
    int buttonClicks = 0;
    QObject::connect(button, &CommandButton::Click, [&buttonClicks] { ++buttonClicks; });
    main->Show();
    auto* dialog = new Probe(QStringLiteral("Dialog"));
    bool sawModal = false;
    // The callback runs during the dialog's modal wait and receives the modal widget. It clicks
    // the main window's button, then unloads the dialog, which ends the wait.
    testing::whenModal([&](QWidget& modal) {
        sawModal = &modal == dialog;
        // Sent to the main window's handle at the button's position, so it travels the way a
        // user's click would.
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, button->mapTo(main, QPoint(10, 10)));
        dialog->Unload();
    });
    dialog->Show(1);
    EXPECT_TRUE(sawModal);
    EXPECT_EQ(buttonClicks, 0) << "the main window took a click during the modal wait";
    EXPECT_TRUE(dialog->isUnloaded());
    // With the wait over, the same click reaches the button.
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, button->mapTo(main, QPoint(10, 10)));
    EXPECT_EQ(buttonClicks, 1) << "the main window takes clicks again";
}

TEST_F(FormTest, HidingAModalWindowEndsTheWait) {
    auto* dialog = new Probe;
    // Hiding ends the wait but, unlike Unload, leaves the dialog loaded.
    testing::whenModal([dialog](QWidget&) { dialog->Hide(); });
    dialog->Show(1);
    EXPECT_TRUE(dialog->isLoaded());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FormTest, ShowRejectsAnUnknownFlagAndAModalShowOfAShownWindow) {
    auto* probe = new Probe;
    // 2 is no known flag. Once the window is visible, a modal show of it throws too.
    EXPECT_THROW(probe->Show(2), RunTimeError);
    probe->Show();
    EXPECT_THROW(probe->Show(1), RunTimeError);
}

TEST_F(FormTest, EndStopsAtOnceFromInsideAModalWait) {
    auto* main = new Probe(QStringLiteral("Main"));
    main->Show();
    auto* dialog = new Probe(QStringLiteral("Dialog"));
    // Once the dialog is modal, an event handled as Dialog.OK calls End from inside the wait.
    testing::whenModal([](QWidget&) { handleEvent("Dialog.OK", [] { End(); }); });
    bool resumed = false;
    // This handler opens the dialog modally. End has to unwind out of Show(1), so the line after
    // it never runs.
    handleEvent("Main.Click", [&] {
        dialog->Show(1);
        resumed = true;
    });
    EXPECT_TRUE(hasEnded());
    EXPECT_FALSE(resumed) << "the handler went on after End";
    // End hides the windows without running either window's unload handler.
    EXPECT_EQ(main->unloads + dialog->unloads, 0) << "End ran an unload handler";
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    bool ranLater = false;
    // After End, handleEvent no longer calls handlers.
    handleEvent("later", [&ranLater] { ranLater = true; });
    EXPECT_FALSE(ranLater) << "an event reached a handler after End";
}

TEST_F(FormTest, AnUnloadHandlerThatEndsUnwindsTheClose) {
    auto* other = new Probe(QStringLiteral("Other"));
    other->Show();
    auto* main = new Probe(QStringLiteral("Main"));
    // End from inside the unload handler stops the close. The other window is hidden but never
    // unloaded.
    main->onUnload = [] { End(); };
    main->Show();
    main->close();
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(other->unloads, 0);
    EXPECT_FALSE(other->isVisible());
    // releaseForms clears the ended state and drops every form.
    releaseForms();
    EXPECT_FALSE(hasEnded());
    EXPECT_TRUE(existingForms().isEmpty());
}

TEST_F(FormTest, UnloadingAWindowStopsItsTimers) {
    auto* probe = new Probe;
    auto* timer = new IntervalTimer(probe, QStringLiteral("Timer1"));
    // A 10 ms timer owned by the window, started before the window is loaded.
    timer->setInterval(10);
    probe->Load();
    int ticks = 0;
    QObject::connect(timer, &IntervalTimer::Timer, [&ticks] { ++ticks; });
    ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks > 0; }, 5000));
    // Unload disables the timer at once, before the window object is deleted.
    probe->Unload();
    EXPECT_FALSE(timer->Enabled());
    const int seen = ticks;
    // Past the deferred delete, so nothing is left to tick.
    QTest::qWait(50);
    EXPECT_EQ(ticks, seen);
}

// One program-loop case: how many windows to show, how many of them to unload, and whether the
// loop should end by itself.
struct LastWindowCase {
    const char* name;
    int windows;
    int unloaded; // by the time the loop is looked at
    bool loopEnds;
};

class ProgramLoop : public FormTest, public ::testing::WithParamInterface<LastWindowCase> {};

// The program's loop ends with its last loaded window, as it does on End().
TEST_P(ProgramLoop, EndsWhenNoWindowIsLoadedAnyMore) {
    std::vector<Probe*> windows;
    for (int i = 0; i < GetParam().windows; ++i) {
        windows.push_back(new Probe(QStringLiteral("Window%1").arg(i)));
        windows.back()->Show();
    }
    // Timers of the test's own, so that none outlives it.
    QTimer unload;
    unload.setSingleShot(true);
    // Unloads the first windows once the loop is running, since a single shot with a zero interval
    // fires only from the loop.
    QObject::connect(&unload, &QTimer::timeout, [&windows] {
        for (int i = 0; i < GetParam().unloaded; ++i) {
            windows[static_cast<std::size_t>(i)]->Unload();
        }
    });
    unload.start(0);
    // A loop that should still run is ended from outside after a while.
    QTimer stop;
    stop.setSingleShot(true);
    bool stopped = false;
    // At 300 ms End is called through handleEvent, and stopped records that the loop needed it.
    QObject::connect(&stop, &QTimer::timeout, [&stopped] {
        stopped = true;
        handleEvent("test", [] { End(); });
    });
    stop.start(300);
    // runEventLoop returns 0 whether it ended by itself or through End.
    EXPECT_EQ(runEventLoop(), 0);
    // stopped is true only when a window was still loaded at 300 ms, as in the case with one of
    // two unloaded.
    EXPECT_EQ(stopped, !GetParam().loopEnds);
}

// With no window at all, the loop ends at once. Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Windows, ProgramLoop,
    ::testing::Values(LastWindowCase{"NoneLoaded", 0, 0, true}, LastWindowCase{"TheOnlyOneUnloaded", 1, 1, true},
                      LastWindowCase{"OneOfTwoUnloaded", 2, 1, false}, LastWindowCase{"BothUnloaded", 2, 2, true}),
    [](const ::testing::TestParamInfo<LastWindowCase>& param) { return std::string(param.param.name); });

TEST_F(FormTest, UnloadByNameFindsOnlyThatLoadedWindow) {
    auto* map = new Probe(QStringLiteral("Form2"));
    auto* help = new Probe(QStringLiteral("MDIForm1"));
    map->Load();
    help->Load();
    // An unknown name does nothing and does not throw.
    Unload(QStringLiteral("Nothing"));
    Unload(QStringLiteral("MDIForm1"));
    // Only the named window's handler runs, and Form2 stays loaded.
    EXPECT_EQ(unloadLog(), std::vector<QString>{QStringLiteral("MDIForm1")});
    EXPECT_TRUE(map->isLoaded());
}

TEST_F(FormTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    auto* probe = new Probe;
    auto* ok = new CommandButton(probe->client(), QStringLiteral("OK"));
    auto* cancel = new CommandButton(probe->client(), QStringLiteral("Cancel"));
    ok->setDefault(true);
    cancel->setCancel(true);
    std::vector<QString> pressed;
    QObject::connect(ok, &CommandButton::Click, [&pressed] { pressed.emplace_back("OK"); });
    QObject::connect(cancel, &CommandButton::Click, [&pressed] { pressed.emplace_back("Cancel"); });
    probe->Show();
    // Esc presses the Cancel button, while Return and the keypad Enter both press the default
    // button.
    QTest::keyClick(probe, Qt::Key_Escape);
    QTest::keyClick(probe, Qt::Key_Return);
    QTest::keyClick(probe, Qt::Key_Enter);
    EXPECT_EQ(pressed, (std::vector<QString>{"Cancel", "OK", "OK"}));
}

TEST_F(FormTest, AClickOnTheBackgroundRaisesFormClick) {
    auto* probe = new Probe;
    probe->Show();
    QTest::mouseClick(probe->client(), Qt::LeftButton, {}, QPoint(5, 5));
    // The right click raises no Form_Click, so clicks is 1.
    QTest::mouseClick(probe->client(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(probe->clicks, 1);
}

struct FrameCase {
    BorderStyle border;
    QMargins frame;
};

// Each case pairs a border style with the frame, in pixels, expected around the client area. None
// has no frame.
class OuterMeasures : public FormTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(OuterMeasures, KeepTheValuesSetAndDeriveTheClientAreaFromTheFrame) {
    auto* probe = new Probe(QStringLiteral("Probe"), GetParam().border);
    // At 15 twips per pixel, 2536.75, 1152.5, 5213 and 6910 twips round to 169, 77, 348 and 461
    // pixels.
    probe->setHeight(6910);
    probe->setWidth(5213);
    probe->setTop(1152.5);
    probe->setLeft(2536.75);
    EXPECT_EQ(probe->Left(), 2536.75);
    EXPECT_EQ(probe->Top(), 1152.5);
    EXPECT_EQ(probe->Width(), 5213.0);
    EXPECT_EQ(probe->Height(), 6910.0);
    const QMargins& f = GetParam().frame;
    // geometry is the client area inside the frame. With a 4, 26, 4, 4 frame it sits at 173, 103
    // with a size of 340 by 431.
    EXPECT_EQ(probe->geometry(),
              QRect(169 + f.left(), 77 + f.top(), 348 - f.left() - f.right(), 461 - f.top() - f.bottom()));
    // ScaleWidth is the client width back in twips, so a framed window gives 340 times 15, which
    // is 5100.
    EXPECT_EQ(probe->ScaleWidth(), (348 - f.left() - f.right()) * 15.0);
    EXPECT_EQ(probe->ScaleHeight(), (461 - f.top() - f.bottom()) * 15.0);
    // The measures can also be read as properties and return the exact values set.
    EXPECT_EQ(probe->property("Left").toDouble(), 2536.75);
    EXPECT_EQ(probe->property("ScaleWidth").toDouble(), probe->ScaleWidth());
}

INSTANTIATE_TEST_SUITE_P(Borders, OuterMeasures,
                         ::testing::Values(FrameCase{BorderStyle::FixedSingle, QMargins(4, 26, 4, 4)},
                                           FrameCase{BorderStyle::FixedDialog, QMargins(4, 26, 4, 4)},
                                           FrameCase{BorderStyle::None, QMargins()}));

TEST_F(FormTest, TheMenuBarLiesAboveTheClientArea) {
    auto* probe = new Probe;
    probe->menu()->addAction(QStringLiteral("E&xit"));
    // 3000 twips is 200 pixels. The frame and the menu bar's height both come off that before the
    // client area.
    probe->setHeight(3000);
    const int menuHeight = probe->menu()->sizeHint().height();
    ASSERT_GT(menuHeight, 0);
    EXPECT_EQ(probe->ScaleHeight(), (200 - DefaultFrame.top - DefaultFrame.bottom - menuHeight) * 15.0);
    // The client area starts right under the menu bar.
    EXPECT_EQ(probe->client()->y(), menuHeight);
}

TEST_F(FormTest, MenuCommandsAnswerTheirAccessKeys) {
    auto* probe = new Probe;
    QAction* exit = probe->menu()->addAction(QStringLiteral("E&xit"));
    QMenu* help = probe->menu()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help Topics"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About ..."));
    probe->Show();
    // The window is made active so the Alt+X shortcut for E&xit reaches it.
    QApplication::setActiveWindow(probe);
    int exits = 0;
    QObject::connect(exit, &QAction::triggered, [&exits] { ++exits; });
    QTest::keyClick(probe, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(exits, 1);
    // Separators count as actions, so Help holds three, with the separator in the middle.
    EXPECT_EQ(help->actions().size(), 3);
    EXPECT_TRUE(help->actions().at(1)->isSeparator());
}

TEST_F(FormTest, AnEventConnectedToAHandlerTakesTheDefaultCourseForAnUntrappedFailure) {
    auto* probe = new Probe;
    auto* button = new CommandButton(probe->client(), QStringLiteral("Command1"));
    // Counts its calls and fails with a type mismatch every time.
    struct Handler : QObject {
        int calls = 0;
        void Command1_Click() {
            ++calls;
            throw RunTimeError(Failure::TypeMismatch);
        }
    } handler;
    // connectEvent catches the handler's failure, writes a report naming the control, event and
    // failure to stderr, and lets later events run.
    connectEvent(button, &CommandButton::Click, &handler, &Handler::Command1_Click);
    ::testing::internal::CaptureStderr();
    button->click();
    button->click();
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(handler.calls, 2) << "the program went on after the first failure";
    EXPECT_NE(report.find("Command1.Click: type mismatch"), std::string::npos) << report;
}

TEST_F(FormTest, AWindowCanBeMinimizedAndRestored) {
    auto* probe = new Probe;
    probe->Show();
    EXPECT_EQ(probe->WindowState(), 0);
    // 1 minimizes and 0 restores, and the window stays loaded throughout.
    probe->setWindowState(1);
    EXPECT_EQ(probe->WindowState(), 1);
    EXPECT_EQ(probe->property("WindowState").toInt(), 1);
    probe->setWindowState(0);
    EXPECT_EQ(probe->WindowState(), 0);
    EXPECT_TRUE(probe->isLoaded());
}

TEST_F(FormTest, BadMeasuresFailAndChangeNothing) {
    auto* probe = new Probe;
    probe->setWidth(4000);
    probe->setLeft(300);
    // A negative width, a NaN left and the unknown state 3 all throw without changing Width or
    // Left.
    EXPECT_THROW(probe->setWidth(-1), RunTimeError);
    EXPECT_THROW(probe->setLeft(std::numeric_limits<double>::quiet_NaN()), RunTimeError);
    EXPECT_THROW(probe->setWindowState(3), RunTimeError);
    EXPECT_EQ(probe->Width(), 4000.0);
    EXPECT_EQ(probe->Left(), 300.0);
}

TEST_F(FormTest, ControlsFollowTheirContainersScale) {
    auto* probe = new Probe(QStringLiteral("Probe"), BorderStyle::None);
    // Control coordinates are multiplied by these factors to give twips. For example, 225.372
    // times 1.0649041 is 240 twips, or 16 pixels.
    probe->client()->setScale(1.0649041, 1.4488173);
    auto* label = new Label(probe->client(), QStringLiteral("Label"));
    label->Move(225.372, 1152.392, 2549.55, 336);
    // In the same way, 1152.392 gives 1669.6 twips (111 pixels), 2549.55 gives 2715 twips (181
    // pixels) and 336 gives 486.8 twips (32 pixels).
    EXPECT_EQ(label->geometry(), QRect(16, 111, 181, 32));
    // With no border the client area is 3000 twips wide, so ScaleWidth in scaled units is 3000
    // divided by the x factor.
    EXPECT_NEAR(probe->ScaleWidth() * 1.0649041, 3000, 1e-9);
}

} // namespace
} // namespace levora::toolkit
