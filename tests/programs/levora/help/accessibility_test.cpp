// SPDX-License-Identifier: GPL-3.0-or-later
// Every window can be worked from the keyboard alone, and assistive tools
// find a name and a description for everything a window shows.
//
// What counts as a control: every widget of the toolkit's control classes
// (label, picture box, image, text box, combo box, command button) that shows
// in its window, hidden ones not counted until they show. Lines are drawn by
// the surface they lie on and are no widgets; a window's client area, its
// menu bar and the help window's workspace belong to the toolkit, and the
// menus are read by their item texts.

#include "help_fixture.h"

#include "modal.h"

#include "main_window/frmWarning.h"
#include "startup/Form2.h"
#include "startup/frmAbout.h"
#include "startup/frmStartup.h"

#include "levora/toolkit/runtime.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace levora::ui {
namespace {

// Checks a widget against the six toolkit control classes. qobject_cast yields null for any other
// class, so client areas, frames and the menu bar are not counted.
bool isControl(const QWidget& widget) {
    return qobject_cast<const toolkit::Label*>(&widget) != nullptr ||
           qobject_cast<const toolkit::PictureBox*>(&widget) != nullptr ||
           qobject_cast<const toolkit::Image*>(&widget) != nullptr ||
           qobject_cast<const toolkit::TextBox*>(&widget) != nullptr ||
           qobject_cast<const toolkit::ComboBox*>(&widget) != nullptr ||
           qobject_cast<const toolkit::CommandButton*>(&widget) != nullptr;
}

/// The controls of `window` that show in it, in creation order.
std::vector<QWidget*> shownControls(const QWidget& window) {
    std::vector<QWidget*> controls;
    // findChildren searches every level below the window, so controls placed inside picture boxes
    // are found too. The list comes back in creation order.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo asks about visibility relative to the window itself, so a control counts
        // even before its window is shown, and a control under a hidden parent is left out.
        if (isControl(*widget) && widget->isVisibleTo(&window)) {
            controls.push_back(widget);
        }
    }
    return controls;
}

/// Whether every shown control of the window has a name and a description
/// that assistive tools can read; the failure names each one that has not.
::testing::AssertionResult everyControlNamed(const QWidget& window, const std::string& seen) {
    // Collects one line per fault, so a single failure lists every unnamed control at once instead
    // of stopping at the first.
    std::string missing;
    const std::vector<QWidget*> controls = shownControls(window);
    for (QWidget* control : controls) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        const std::string name = control->objectName().toStdString();
        // A control with no accessible interface is reported and skipped, since there is nothing
        // to ask for a name or a description.
        if (reader == nullptr) {
            missing += "\n  " + name + ": no accessible interface";
            continue;
        }
        // The name is trimmed first, so a name of blanks counts as no name.
        if (reader->text(QAccessible::Name).trimmed().isEmpty()) {
            missing += "\n  " + name + ": no name";
        }
        const QString description = reader->text(QAccessible::Description).trimmed();
        // A description that only repeats the widget's objectName is counted as missing, just like
        // an empty one.
        if (description.isEmpty() || description == control->objectName()) {
            missing += "\n  " + name + ": no description";
        }
    }
    // This is checked after the loop so that an empty window fails instead of passing because
    // nothing was missing.
    if (controls.empty()) {
        return ::testing::AssertionFailure() << seen << " shows no controls";
    }
    if (!missing.empty()) {
        return ::testing::AssertionFailure()
               << seen << " (" << window.objectName().toStdString() << "):" << missing;
    }
    // The success message carries the number of controls checked, which shows up in the test log.
    return ::testing::AssertionSuccess() << controls.size() << " controls";
}

// Key clicks sent later go to the focus widget, which only moves with the window active. A failed
// wait is a fatal failure that ends this helper only.
void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

/// Presses a key on the widget with the keyboard focus, as typing does.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The focus is looked up at each call, so every key goes wherever the previous key left the
    // focus.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
}

// Used only in failure messages. It gives "nothing" when no widget has the focus.
std::string focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string("nothing");
}

// Names and descriptions, window by window.

struct WindowCase {
    // Serves both as the test name suffix and as the label in everyControlNamed's failure message.
    const char* name;
    // Opens the window and returns it, still shown.
    std::function<QWidget*(Form1&)> open;
};

class EveryWindow : public HelpTest, public ::testing::WithParamInterface<WindowCase> {};

// open may return null, for example when the results do not show. The ASSERT then stops the case
// before anything is checked.
TEST_P(EveryWindow, NamesAndDescribesEveryControlItShows) {
    QWidget* window = GetParam().open(*main);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(everyControlNamed(*window, GetParam().name));
}

// Opens the help by clicking the main window's Help picture, then calls one of the help window's
// handlers through a member pointer. A null command leaves the window as it opened, with its
// topics. Gives null when no help window exists.
QWidget* helpWith(Form1& main, void (MDIForm1::*command)()) {
    QTest::mouseClick(main.Image8, Qt::LeftButton);
    MDIForm1* window = forms::MDIForm1.existing();
    if (window != nullptr && command != nullptr) {
        (window->*command)();
    }
    return window;
}

// Fills in the revenue and both lists, then presses Go. GoKeys uses the same three inputs and
// expects 609. from them.
void requestEstimation(Form1& main) {
    main.Text2->setText(QStringLiteral("100"));
    main.Combo1->setListIndex(14);
    main.Combo2->setListIndex(8);
    main.Command1->click();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWindow,
    ::testing::Values(
        WindowCase{"Splash", [](Form1&) -> QWidget* { return &forms::frmStartup.get(); }},
        WindowCase{"MapTitleWindow", [](Form1&) -> QWidget* { return &forms::Form2.get(); }},
        WindowCase{"MainWindowBeforeGo", [](Form1& main) -> QWidget* { return &main; }},
        WindowCase{"MainWindowWithResults",
                   [](Form1& main) -> QWidget* {
                       requestEstimation(main);
                       // Gives null when Label6 stays hidden, so the case fails at the ASSERT
                       // instead of checking a main window without results.
                       return main.Label6->isVisible() ? &main : nullptr;
                   }},
        WindowCase{"HelpWithTopics", [](Form1& main) { return helpWith(main, nullptr); }},
        WindowCase{"HelpWithNotice", [](Form1& main) { return helpWith(main, &MDIForm1::Command2_Click); }},
        WindowCase{"HelpWithHowTo", [](Form1& main) { return helpWith(main, &MDIForm1::command3_Click); }},
        WindowCase{"HelpWithGlossary", [](Form1& main) { return helpWith(main, &MDIForm1::Command4_Click); }}),
    [](const ::testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

// The two modal windows are looked at while they are up.
struct ModalCase {
    const char* name;
    // The objectName the modal window must carry.
    const char* window;
    std::function<void(Form1&)> open;
};

class EveryModalWindow : public HelpTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(EveryModalWindow, NamesAndDescribesEveryControlItShows) {
    bool seen = false;
    // The callback is registered before open runs, because open stays in the modal loop until the
    // dialog closes. The checks therefore run while the dialog is up, and close ends the loop so
    // open can return.
    testing::whenModal([&seen](QWidget& modal) {
        seen = true;
        EXPECT_EQ(modal.objectName(), QString::fromLatin1(GetParam().window));
        EXPECT_TRUE(everyControlNamed(modal, GetParam().name));
        modal.close();
    });
    GetParam().open(*main);
    // seen shows that the callback ran at all. Without it, a case whose window never appeared
    // would pass unchecked.
    EXPECT_TRUE(seen);
}

// InputProblem presses Go on the untouched main window; About triggers the Help menu's About item.
INSTANTIATE_TEST_SUITE_P(
    Windows, EveryModalWindow,
    ::testing::Values(ModalCase{"InputProblem", "frmWarning", [](Form1& main) { main.Command1->click(); }},
                      ModalCase{"About", "frmAbout", [](Form1& main) { main.mnuHelpAbout->trigger(); }}),
    [](const ::testing::TestParamInfo<ModalCase>& param) { return std::string(param.param.name); });

// Label6 is read by its result text, 609. for requestEstimation's inputs, while the description
// says what the figure is.
TEST_F(HelpTest, ResultLabelsAreReadByTheirResultAndDescribedByWhatItIs) {
    requestEstimation(*main);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(main->Label6);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("609."));
    EXPECT_TRUE(reader->text(QAccessible::Description).contains(QStringLiteral("Tax burden")));
}

// Pictures that act on a click.

struct ActingPicture {
    const char* name;
    std::function<toolkit::Image*(Form1&)> find;
    // The role a screen reader should announce: Button for commands, Link for topics entries.
    QAccessible::Role role;
    // Whether the picture must accept focus from Tab (Qt::TabFocus) or none at all.
    bool tabStop;
};

class ActingPictures : public HelpTest, public ::testing::WithParamInterface<ActingPicture> {};

TEST_P(ActingPictures, AreAnnouncedAsButtonsOrLinksThatCanBePressed) {
    toolkit::Image* picture = GetParam().find(*main);
    ASSERT_NE(picture, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(picture);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), GetParam().role);
    // The tooltip text is the command, and the accessible name must match it exactly.
    EXPECT_EQ(reader->text(QAccessible::Name), picture->toolTip()) << "the name is the command";
    QAccessibleActionInterface* actions = reader->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Only the links take Tab; the buttons must have NoFocus.
    EXPECT_EQ(picture->focusPolicy(), GetParam().tabStop ? Qt::TabFocus : Qt::NoFocus);
}

// Opens the help and returns one of the topics dialog's link pictures, chosen by member pointer.
// Gives null when the dialog does not exist, which fails the test's ASSERT.
toolkit::Image* topicsLink(Form1& main, toolkit::Image* frmDLG::*link) {
    QTest::mouseClick(main.Image8, Qt::LeftButton);
    frmDLG* topics = forms::frmDLG.existing();
    return topics != nullptr ? topics->*link : nullptr;
}

// Like topicsLink, but picks a picture from the help window's own toolbar.
toolkit::Image* toolbarButton(Form1& main, toolkit::Image* MDIForm1::*button) {
    QTest::mouseClick(main.Image8, Qt::LeftButton);
    MDIForm1* window = forms::MDIForm1.existing();
    return window != nullptr ? window->*button : nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ActingPictures,
    ::testing::Values(
        ActingPicture{"MainExit", [](Form1& main) { return main.Image7; }, QAccessible::Button, false},
        ActingPicture{"MainHelp", [](Form1& main) { return main.Image8; }, QAccessible::Button, false},
        ActingPicture{"ToolbarExit", [](Form1& main) { return toolbarButton(main, &MDIForm1::Image1); },
                      QAccessible::Button, false},
        ActingPicture{"ToolbarGlossary", [](Form1& main) { return toolbarButton(main, &MDIForm1::Image4); },
                      QAccessible::Button, false},
        ActingPicture{"NoticeLink", [](Form1& main) { return topicsLink(main, &frmDLG::Image2); },
                      QAccessible::Link, true},
        ActingPicture{"HowToLink", [](Form1& main) { return topicsLink(main, &frmDLG::Image3); },
                      QAccessible::Link, true},
        ActingPicture{"GlossaryLink", [](Form1& main) { return topicsLink(main, &frmDLG::Image4); },
                      QAccessible::Link, true}),
    [](const ::testing::TestParamInfo<ActingPicture>& param) { return std::string(param.param.name); });

TEST_F(HelpTest, PicturesWithoutACommandAreGraphicsThatTakeNoFocus) {
    // Image2 and Image6 carry no command.
    for (toolkit::Image* picture : {main->Image2, main->Image6}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(picture);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Graphic) << picture->objectName().toStdString();
        EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
        // Even asking for a tab stop must leave such a picture without focus.
        picture->setTabStop(true);
        EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus) << "only a button or a link takes the focus";
    }
}

TEST_F(HelpTest, PressingALinkThroughAssistiveToolsOpensItsPage) {
    toolkit::Image* link = topicsLink(*main, &frmDLG::Image4);
    ASSERT_NE(link, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(reader, nullptr);
    QAccessibleActionInterface* actions = reader->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Presses the glossary link through the accessibility action, not the mouse, as a screen
    // reader would.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Afterwards the help window must hold frmGloss as its only loaded child, so the topics dialog
    // is no longer loaded.
    EXPECT_EQ(children(), QStringList{QStringLiteral("frmGloss")});
}

// The main window from the keyboard.

TEST_F(HelpTest, TabGoesFromTheRevenueThroughTheListsToGoAndRoundAgain) {
    activate(*main);
    EXPECT_EQ(QApplication::focusWidget(), main->Text2) << "the focus starts in the revenue box";
    // Tab goes Text2, Combo1, Combo2, Command1 and back to Text2. The last entry checks the wrap.
    const std::vector<QWidget*> order{main->Combo1, main->Combo2, main->Command1, main->Text2};
    for (QWidget* next : order) {
        type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << "Tab leaves the focus on " << focusName();
    }
    const std::vector<QWidget*> back{main->Command1, main->Combo2, main->Combo1, main->Text2};
    for (QWidget* previous : back) {
        // QTest needs Key_Backtab together with Shift to stand for Shift+Tab.
        type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), previous) << "Shift+Tab leaves the focus on " << focusName();
    }
}

class GoKeys : public HelpTest, public ::testing::WithParamInterface<Qt::Key> {};

// Each parameter key must press Go while Go has the focus: Return, keypad Enter and Space.
TEST_P(GoKeys, PressGoWhileItHasTheFocus) {
    activate(*main);
    main->Text2->setText(QStringLiteral("100"));
    main->Combo1->setListIndex(14);
    main->Combo2->setListIndex(8);
    // The focus is set directly, so this test does not depend on the Tab order tested above.
    main->Command1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), main->Command1);
    type(GetParam());
    EXPECT_EQ(main->Label6->Caption(), QStringLiteral("609."));
    EXPECT_TRUE(main->Label6->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, GoKeys, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space));

// The two dialogs close by Enter and by Esc, and OK has the focus in both.

struct DialogKey {
    const char* name;
    const char* window;
    std::function<void(Form1&)> open;
    Qt::Key key;
};

class DialogKeys : public HelpTest, public ::testing::WithParamInterface<DialogKey> {};

TEST_P(DialogKeys, CloseTheDialog) {
    bool pressed = false;
    // A fatal ASSERT inside this lambda returns from the lambda only. pressed is set after the
    // key, so such a failure leaves it false and the outer ASSERT catches it.
    testing::whenModal([&pressed](QWidget& modal) {
        ASSERT_EQ(modal.objectName(), QString::fromLatin1(GetParam().window));
        activate(modal);
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // OK is expected to hold the focus, so the key reaches a command button.
        EXPECT_TRUE(qobject_cast<const toolkit::CommandButton*>(focus) != nullptr)
            << "the focus is on " << focusName();
        type(GetParam().key);
        pressed = true;
    });
    GetParam().open(*main);
    ASSERT_TRUE(pressed);
    // After the key, no modal window may be active and neither dialog form may still exist.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(forms::frmWarning.existing(), nullptr);
    EXPECT_EQ(forms::frmAbout.existing(), nullptr);
}

void inputProblem(Form1& main) { main.Command1->click(); }

void aboutBox(Form1& main) { main.mnuHelpAbout->trigger(); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeys,
    ::testing::Values(DialogKey{"InputProblemEnter", "frmWarning", inputProblem, Qt::Key_Return},
                      DialogKey{"InputProblemKeypadEnter", "frmWarning", inputProblem, Qt::Key_Enter},
                      DialogKey{"InputProblemEsc", "frmWarning", inputProblem, Qt::Key_Escape},
                      DialogKey{"AboutEnter", "frmAbout", aboutBox, Qt::Key_Return},
                      DialogKey{"AboutEsc", "frmAbout", aboutBox, Qt::Key_Escape}),
    [](const ::testing::TestParamInfo<DialogKey>& param) { return std::string(param.param.name); });

// The topics links from the keyboard.

struct LinkKey {
    const char* name;
    // The number of Tab presses from the first link. It is also the index into links, so the cases
    // keep it between 0 and 2.
    int tabs;
    Qt::Key key;
    const char* page;
};

/// Makes the help window the active one: its topics dialog, or none when the
/// help window or the dialog is not open.
frmDLG* activeTopics() {
    // Needs the topics form, the help form, and a loaded help window; otherwise null.
    frmDLG* topics = forms::frmDLG.existing();
    MDIForm1* window = forms::MDIForm1.existing();
    if (topics == nullptr || window == nullptr || !window->isLoaded()) {
        return nullptr;
    }
    // The help window is activated rather than the dialog, because the dialog sits inside it as a
    // child.
    activate(*window);
    return topics;
}

class TopicsLinkKeys : public HelpTest, public ::testing::WithParamInterface<LinkKey> {};

TEST_P(TopicsLinkKeys, TabReachesTheLinkAndTheKeyOpensItsPage) {
    requestHelp();
    frmDLG* topics = activeTopics();
    ASSERT_NE(topics, nullptr) << "no help window with its topics";
    // The focus must already start on the first link once the window is active.
    ASSERT_EQ(QApplication::focusWidget(), topics->Image2) << "the focus starts on the first link";
    const std::vector<toolkit::Image*> links{topics->Image2, topics->Image3, topics->Image4};
    for (int tab = 0; tab < GetParam().tabs; ++tab) {
        type(Qt::Key_Tab);
    }
    // at() checks the index against the three links.
    EXPECT_EQ(QApplication::focusWidget(), links.at(static_cast<std::size_t>(GetParam().tabs)))
        << "the focus is on " << focusName();
    type(GetParam().key);
    EXPECT_EQ(children(), QStringList{QString::fromLatin1(GetParam().page)});
    // The topics flag must have no value once a page replaces the dialog.
    EXPECT_TRUE(TopicsDialogOpen == 0);
}

INSTANTIATE_TEST_SUITE_P(Links, TopicsLinkKeys,
                         ::testing::Values(LinkKey{"NoticeByEnter", 0, Qt::Key_Return, "frmNote"},
                                           LinkKey{"NoticeBySpace", 0, Qt::Key_Space, "frmNote"},
                                           LinkKey{"HowToByEnter", 1, Qt::Key_Enter, "frmHowTo"},
                                           LinkKey{"HowToBySpace", 1, Qt::Key_Space, "frmHowTo"},
                                           LinkKey{"GlossaryByEnter", 2, Qt::Key_Return, "frmGloss"},
                                           LinkKey{"GlossaryBySpace", 2, Qt::Key_Space, "frmGloss"}),
                         [](const ::testing::TestParamInfo<LinkKey>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HelpTest, TabFromTheLastLinkComesBackToTheFirst) {
    requestHelp();
    frmDLG* topics = activeTopics();
    ASSERT_NE(topics, nullptr) << "no help window with its topics";
    // TabFocusReason places the focus on the last link as a Tab would.
    topics->Image4->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), topics->Image2) << "the focus is on " << focusName();
    // Shift+Tab from the first link wraps back to the last one.
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), topics->Image4) << "the focus is on " << focusName();
}

TEST_F(HelpTest, ALinkWithTheFocusShowsAFocusFrame) {
    requestHelp();
    frmDLG* topics = activeTopics();
    ASSERT_NE(topics, nullptr) << "no help window with its topics";
    // The picture is grabbed three times: without focus, with focus, and after the focus leaves.
    // The image must change with the focus and return exactly to the first grab.
    const QImage unfocused = topics->Image3->grab().toImage();
    // The focus starts on Image2, so one Tab lands on Image3.
    type(Qt::Key_Tab);
    ASSERT_TRUE(topics->Image3->hasFocus());
    const QImage focused = topics->Image3->grab().toImage();
    type(Qt::Key_Tab);
    ASSERT_FALSE(topics->Image3->hasFocus());
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(topics->Image3->grab().toImage(), unfocused) << "the frame goes with the focus";
}

TEST_F(HelpTest, AClickOnALinkLeavesTheFocusWhereItWas) {
    requestHelp();
    frmDLG* topics = forms::frmDLG.existing();
    ASSERT_NE(topics, nullptr);
    // A press on Image5 and then on Image3: a mouse press must not move the focus onto the link.
    QTest::mousePress(topics->Image5, Qt::LeftButton);
    QTest::mousePress(topics->Image3, Qt::LeftButton);
    EXPECT_FALSE(topics->Image3->hasFocus());
}

// The help window's menu bar from the keyboard.

struct MenuKey {
    const char* name;
    Qt::Key item;
    const char* page;
};

class HelpMenuKeys : public HelpTest, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(HelpMenuKeys, AltWThenTheItemsKeyShowsItsPage) {
    requestHelp();
    MDIForm1* window = help();
    ASSERT_NE(window, nullptr);
    activate(*window);
    // The key goes to the help window's native window handle, where Alt+W has to open the menu.
    QTest::keyClick(window->windowHandle(), Qt::Key_W, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, window->mnuWindow) << "Alt+W opens the Window menu";
    // The item's letter key is sent to the open popup, and must show that item's page as the only
    // child.
    QTest::keyClick(popup, GetParam().item);
    EXPECT_EQ(children(), QStringList{QString::fromLatin1(GetParam().page)});
}

INSTANTIATE_TEST_SUITE_P(Items, HelpMenuKeys,
                         ::testing::Values(MenuKey{"Notice", Qt::Key_N, "frmNote"},
                                           MenuKey{"HowTo", Qt::Key_H, "frmHowTo"},
                                           MenuKey{"Glossary", Qt::Key_G, "frmGloss"}),
                         [](const ::testing::TestParamInfo<MenuKey>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(HelpTest, AltXClosesTheHelpWindow) {
    requestHelp();
    MDIForm1* window = help();
    ASSERT_NE(window, nullptr);
    activate(*window);
    // Alt+X must unload the help and clear its flag while the program runs on.
    QTest::keyClick(window->windowHandle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(help(), nullptr);
    EXPECT_TRUE(HelpWindowOpen == 0);
    EXPECT_FALSE(toolkit::hasEnded()) << "only the help closes, not the program";
}

} // namespace
} // namespace levora::ui
