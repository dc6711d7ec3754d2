// SPDX-License-Identifier: GPL-3.0-or-later
// Container windows and their children, the window menu that Alt+Space opens,
// and SendKeys delivering keys to the window with the focus.

#include "levora/toolkit/controls.h"
#include "levora/toolkit/form.h"
#include "levora/toolkit/mdi_form.h"
#include "levora/toolkit/runtime.h"
#include "levora/toolkit/send_keys.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace levora::toolkit {
namespace {

// Shared, ordered record of the load and unload handler calls. SetUp clears it, so each test sees
// only its own entries.
std::vector<QString>& events() {
    static std::vector<QString> log;
    return log;
}

class Container : public MdiForm {
public:
    Container() : MdiForm(QStringLiteral("Container"), 4500, 3000) {}

protected:
    void MDIForm_Load() override { events().push_back(QStringLiteral("container load")); }
    void MDIForm_Unload(std::int16_t& /*Cancel*/) override {
        events().push_back(QStringLiteral("container unload"));
    }
};

// The QPointer turns null once the container is deleted, and containerWindow takes that as the cue
// to build a new one.
QPointer<Container>& theContainer() {
    static QPointer<Container> container;
    return container;
}

// Returns the single container and creates a new one when the last one was deleted or unloaded.
// Load is called on every use, yet the first test's log holds one container load, so repeat calls
// leave the log unchanged.
Container& containerWindow() {
    Container* existing = theContainer().data();
    if (existing == nullptr || existing->isUnloaded()) {
        existing = new Container;
        theContainer() = existing;
    }
    existing->Load();
    return *existing;
}

// Gives the container as its MdiForm base. Children receive this function rather than a window, so
// each use goes through containerWindow.
MdiForm& container() { return containerWindow(); }

class Child : public Form {
public:
    // Passing &container instead of a window lets a child be made before any container exists.
    // Showing the child is what loads the container.
    explicit Child(const QString& name, double width = 1500, double height = 1500)
        : Form(name, &container, width, height) {}

    // When set, the unload handler sets Cancel to 1 and the unload stops.
    bool cancelUnload = false;

protected:
    void Form_Load() override { events().push_back(objectName() + QStringLiteral(" load")); }
    void Form_Unload(std::int16_t& Cancel) override {
        events().push_back(objectName() + QStringLiteral(" unload"));
        Cancel = cancelUnload ? 1 : 0;
    }
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { events().clear(); }
    // Releases every form, then delivers pending deferred deletes. Windows unloaded during the
    // test are then destroyed before the next test, and theContainer is null again.
    void TearDown() override {
        releaseForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ContainerTest, ShowingAChildLoadsAndShowsItsContainerFirst) {
    auto* child = new Child(QStringLiteral("A"));
    child->Show();
    EXPECT_EQ(events(), (std::vector<QString>{QStringLiteral("container load"), QStringLiteral("A load")}));
    Container* window = &containerWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->window(), window);
    EXPECT_EQ(window->childForms(), QList<Form*>{child});
    // The container takes the focus, not the child that was shown.
    EXPECT_EQ(focusedWindow(), window);
}

TEST_F(ContainerTest, UnloadingTheContainerUnloadsItsChildrenFirst) {
    auto* first = new Child(QStringLiteral("A"));
    auto* second = new Child(QStringLiteral("B"));
    first->Show();
    second->Show();
    events().clear();
    Container& window = containerWindow();
    window.Unload();
    // Children unload in the order they were shown, and the container's own handler runs last.
    EXPECT_EQ(events(), (std::vector<QString>{QStringLiteral("A unload"), QStringLiteral("B unload"),
                                              QStringLiteral("container unload")}));
    EXPECT_TRUE(window.isUnloaded());
}

TEST_F(ContainerTest, AChildThatCancelsItsUnloadKeepsTheContainerLoaded) {
    auto* child = new Child(QStringLiteral("A"));
    child->Show();
    child->cancelUnload = true;
    Container& window = containerWindow();
    // The child's cancel stops the whole unload, so the container and the child both stay loaded.
    window.Unload();
    EXPECT_TRUE(window.isLoaded());
    EXPECT_TRUE(child->isLoaded());
    // Cleared so that later unloads of this child go through.
    child->cancelUnload = false;
}

TEST_F(ContainerTest, AChildUnloadedFromItsOwnHandlerIsDestroyedOnlyLater) {
    auto* child = new Child(QStringLiteral("A"));
    child->Show();
    Container& window = containerWindow();
    const QPointer<Child> watched = child;
    // Unload marks the child unloaded and drops it from childForms at once. The object itself is
    // deleted only when deferred deletes are delivered.
    child->Unload();
    EXPECT_TRUE(child->isUnloaded());
    EXPECT_FALSE(watched.isNull()) << "still there while its caller runs";
    EXPECT_TRUE(window.childForms().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(window.isLoaded()) << "the container stays open without children";
}

TEST_F(ContainerTest, AChildCannotBeShownModally) {
    auto* child = new Child(QStringLiteral("A"));
    EXPECT_THROW(child->Show(1), RunTimeError);
}

TEST_F(ContainerTest, AChildLargerThanTheClientAreaIsScrolled) {
    // 12000 by 9000 twips is 800 by 600 pixels at 15 twips each. That is far beyond the
    // container's 4500 by 3000 twips, so the workspace needs both scroll bars.
    auto* child = new Child(QStringLiteral("Large"), 12000, 9000);
    child->Show();
    // Lets the workspace lay out its sub-window and update the scroll bar ranges.
    QCoreApplication::processEvents();
    const QMdiArea* workspace = containerWindow().workspace();
    EXPECT_GT(workspace->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(workspace->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(child->parentWidget()->geometry().topLeft(), QPoint(0, 0));
    // ScaleWidth already equals the whole 12000 twips set as the width, before any further layout.
    EXPECT_EQ(child->ScaleWidth(), 12000.0) << "the client area has its size at once";
}

TEST_F(ContainerTest, AltSpaceThenEnterRestoresAMinimizedWindowAndFocusesIt) {
    auto* child = new Child(QStringLiteral("A"));
    child->Show();
    Container* window = &containerWindow();
    // The last check below expects state 0 once the window menu's default command has run.
    window->setWindowState(1);
    // % holds Alt while the space in braces is pressed, which opens the container's window menu.
    SendKeys(QStringLiteral("%{ }"), true);
    EXPECT_TRUE(window->isWindowMenuOpen());
    SendKeys(QStringLiteral("{Enter}"), true);
    EXPECT_FALSE(window->isWindowMenuOpen());
    EXPECT_EQ(window->WindowState(), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(focusedWindow(), window);
}

TEST_F(ContainerTest, AnyOtherKeyClosesTheWindowMenuAndDoesNothingElse) {
    auto* child = new Child(QStringLiteral("A"));
    child->Show();
    Container* window = &containerWindow();
    window->setWindowState(1);
    // Esc, sent in the same string, only closes the menu, and the window keeps state 1.
    SendKeys(QStringLiteral("%{ }{Esc}"), true);
    EXPECT_FALSE(window->isWindowMenuOpen());
    EXPECT_EQ(window->WindowState(), 1);
}

class Typing : public Form {
public:
    // A standalone window with one text box at the top left of its client area, used as the focus
    // target for SendKeys.
    Typing() : Form(QStringLiteral("Typing"), BorderStyle::FixedSingle, CaptionButtons::CloseOnly, 3000, 2000) {
        box = new TextBox(client(), QStringLiteral("Text1"));
        box->Move(0, 0, 2000, 300);
    }
    TextBox* box;
};

TEST_F(ContainerTest, SendKeysTypesIntoTheControlWithTheFocus) {
    auto* window = new Typing;
    window->Show();
    window->box->setFocus();
    // + shifts the a to A, then b and 1 follow, {BS} deletes the 1, and the closing ~ leaves the
    // text as it is, giving Ab.
    SendKeys(QStringLiteral("+ab1{BS}~"), true);
    EXPECT_EQ(window->box->text(), QStringLiteral("Ab"));
}

TEST_F(ContainerTest, SendKeysRejectsAMalformedTextBeforeSendingAnything) {
    auto* window = new Typing;
    window->Show();
    window->box->setFocus();
    try {
        // {Nowhere} is no key name. The whole string is checked first, so ab is never typed.
        SendKeys(QStringLiteral("ab{Nowhere}"), true);
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.failure(), Failure::InvalidProcedureCall);
    }
    EXPECT_TRUE(window->box->text().isEmpty());
}

} // namespace
} // namespace levora::toolkit
