// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "help/MDIForm1.h"
#include "help/frmDLG.h"
#include "help/frmGloss.h"
#include "help/frmHowTo.h"
#include "help/frmNote.h"
#include "main_window/Form1.h"
#include "shared/ProgramFlags.h"

#include "levora/model_tables.h"
#include "levora/toolkit/form.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <array>
#include <string_view>

namespace levora::soak {

namespace {

/// The program's windows and the popups of their lists and menus stay well
/// below this.
constexpr qsizetype MostTopLevelWidgets = 16;
/// Between actions on the main window: the main window, the help window and
/// its one child, and the map title window.
constexpr qsizetype MostForms = 4;

/// A help child and the caption the help window shows with it.
struct HelpChild {
    std::string_view name;
    std::string_view caption;
};

// Each child the help window may hold, with the caption helpWindowProblems expects the help window
// to show while it holds that child; a child missing from this table is reported as no help child.
constexpr std::array<HelpChild, 4> HelpChildren{{
    {"frmDLG", "Help - Topics"},
    {"frmNote", "Help - Notice the data and results"},
    {"frmHowTo", "Help - How to get the input and output"},
    {"frmGloss", "Help - The Glossary"},
}};

// Failure reports tell widgets apart by object name, so an object without a name shows up as an
// empty string.
std::string name(const QObject& object) { return object.objectName().toStdString(); }

// Searches all existing forms by object name. A form that still exists after its unload counts as
// not loaded, and a name that matches no form gives false.
bool isLoaded(QStringView formName) {
    const QList<toolkit::Form*> forms = toolkit::existingForms();
    return std::any_of(forms.begin(), forms.end(), [formName](const toolkit::Form* form) {
        return form->isLoaded() && form->objectName() == formName;
    });
}

// Keeps a flag that holds no value apart from one holding 0 in the report. Both are accepted for
// an unloaded window, but only 1 is accepted for a loaded one.
std::string flagText(const ui::WindowFlag& flag) {
    return flag.hasValue() ? QString::number(flag.value()).toStdString() : std::string("no value");
}

// Joins with commas and no spaces: children frmDLG and frmNote give "frmDLG,frmNote". No children
// give an empty string, which describe reads as a closed help window.
std::string childNames(const QList<toolkit::Form*>& children) {
    std::string names;
    for (const toolkit::Form* child : children) {
        names += (names.empty() ? "" : ",") + name(*child);
    }
    return names;
}

std::string loadedText(bool loaded) { return loaded ? "loaded" : "not loaded"; }

// The six controls of the results look. Image6, the greeting, is kept out so the checks can
// require it to show exactly when none of these do.
std::array<const toolkit::ControlProperties*, 6> results(const ui::Form1& window) {
    return {window.Image1a, window.Image1b, window.Image1c, window.Label6, window.Label7, window.Label8};
}

// Reports each widget's own hidden flag for all seven result-area widgets, greeting included. It
// is only used when the area matches neither look.
std::string visibility(const ui::Form1& window) {
    std::string text;
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{window.Image1a, window.Image1b, window.Image1c, window.Label6,
                                               window.Label7, window.Label8, window.Image6}) {
        text += name(*widget) + (widget->isHidden() ? " hidden " : " shown ");
    }
    return text;
}

} // namespace

// A help window that exists but is unloaded reads like no help window at all. Both give the
// default view, with an empty child and state 0.
HelpView helpView() {
    const ui::MDIForm1* help = forms::MDIForm1.existing();
    if (help == nullptr || !help->isLoaded()) {
        return {};
    }
    return {childNames(help->childForms()), help->WindowState()};
}

std::string describe(const HelpView& view) {
    if (view.child.empty()) {
        return "closed";
    }
    // State 1 reads as minimized, 0 adds nothing, and any other state reads as maximized. For
    // example, frmNote with state 2 gives "frmNote maximized".
    return view.child + (view.windowState == 1 ? " minimized" : view.windowState == 0 ? "" : " maximized");
}

Problems windowFlagProblems() {
    Problems problems;
    const bool map = isLoaded(u"Form2");
    // Any value other than exactly 1 or 0 is a mismatch whether or not Form2 is loaded. For
    // example, a value of 2 is always reported.
    if (ui::MapWindowLoaded != (map ? 1 : 0)) {
        problems.push_back("MapWindowLoaded is " + std::to_string(ui::MapWindowLoaded) + " while Form2 is " +
                           loadedText(map));
    }
    // The loaded state of each window is read once, when the table below is built, so every flag
    // is compared against the same moment.
    struct HelpFlag {
        std::string_view flagName;
        const ui::WindowFlag& flag;
        std::string_view window;
        bool loaded;
    };
    const std::array<HelpFlag, 5> helpFlags{{
        {"HelpWindowOpen", ui::HelpWindowOpen, "MDIForm1", forms::MDIForm1.isLoaded()},
        {"TopicsDialogOpen", ui::TopicsDialogOpen, "frmDLG", forms::frmDLG.isLoaded()},
        {"NotePageOpen", ui::NotePageOpen, "frmNote", forms::frmNote.isLoaded()},
        {"HowToPageOpen", ui::HowToPageOpen, "frmHowTo", forms::frmHowTo.isLoaded()},
        {"GlossaryPageOpen", ui::GlossaryPageOpen, "frmGloss", forms::frmGloss.isLoaded()},
    }};
    for (const HelpFlag& help : helpFlags) {
        // A loaded window needs a flag that has a value and equals 1. For an unloaded window, the
        // comparison with 0 alone decides.
        const bool holds = help.loaded ? help.flag.hasValue() && help.flag == 1 : help.flag == 0;
        if (!holds) {
            problems.push_back(std::string(help.flagName) + " is " + flagText(help.flag) + " while " +
                               std::string(help.window) + " is " + loadedText(help.loaded));
        }
    }
    return problems;
}

Problems helpWindowProblems() {
    const ui::MDIForm1* help = forms::MDIForm1.existing();
    // A help window that was never created, or has already been deleted, gives no problems.
    if (help == nullptr) {
        return {};
    }
    const QList<toolkit::Form*> children = help->childForms();
    // An unloaded help window that still exists is being torn down. It may still keep one child,
    // so only two or more children are reported.
    if (!help->isLoaded()) {
        return children.size() > 1
                   ? Problems{"the help window on its way out holds the children " + childNames(children)}
                   : Problems{};
    }
    // From here on the help window is loaded. Any child count other than one is reported at once,
    // without the checks below, which need a single child.
    if (children.size() != 1) {
        return {"the help window holds " + std::to_string(children.size()) + " children: " + childNames(children)};
    }
    Problems problems;
    if (!help->isVisible()) {
        problems.emplace_back("the help window is loaded but not shown");
    }
    const toolkit::Form& child = *children.front();
    if (!child.isVisible()) {
        problems.push_back("the help window's child " + name(child) + " is not shown");
    }
    const std::string childName = name(child);
    // The child is matched by object name. An unknown child is reported in place of a caption
    // check, since there is no expected caption to compare with.
    const auto* const known = std::find_if(HelpChildren.begin(), HelpChildren.end(),
                                           [&childName](const HelpChild& c) { return c.name == childName; });
    const std::string caption = help->Caption().toStdString();
    if (known == HelpChildren.end()) {
        problems.push_back("the help window holds " + name(child) + ", which is no help child");
    } else if (caption != known->caption) {
        problems.push_back("the help window's caption is \"" + caption + "\" while it shows " + name(child) +
                           ", where \"" + std::string(known->caption) + "\" was expected");
    }
    return problems;
}

Problems resultAreaProblems(const ui::Form1& window, const std::optional<ResultTexts>& expected) {
    const auto shown = results(window);
    const bool allResults =
        std::all_of(shown.begin(), shown.end(), [](const toolkit::ControlProperties* c) { return c->Visible(); });
    const bool noResults =
        std::none_of(shown.begin(), shown.end(), [](const toolkit::ControlProperties* c) { return c->Visible(); });
    const bool greeting = window.Image6->Visible();
    // The only valid looks are all six results shown with the greeting hidden, or none shown with
    // the greeting visible. A mix, such as two images shown beside the greeting, ends the check
    // here.
    if (!(allResults && !greeting) && !(noResults && greeting)) {
        return {"the result area shows neither of its looks: " + visibility(window)};
    }
    // With no expected texts, the greeting is the look that was wanted.
    if (!expected) {
        return greeting ? Problems{} : Problems{"the results are shown where the greeting was expected"};
    }
    if (greeting) {
        return {"the greeting is shown where the results were expected"};
    }
    Problems problems;
    // Label i is compared with expected text i. If expected holds fewer than three texts, at()
    // throws std::out_of_range.
    const std::array labels{window.Label6, window.Label7, window.Label8};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string caption = labels.at(i)->Caption().toStdString();
        if (caption != expected->at(i)) {
            problems.push_back(name(*labels.at(i)) + " shows \"" + caption + "\" where the engine says \"" +
                               expected->at(i) + "\"");
        }
    }
    return problems;
}

Problems hiddenResultAreaProblems(const ui::Form1& window) {
    const auto shown = results(window);
    const bool anyResult =
        std::any_of(shown.begin(), shown.end(), [](const toolkit::ControlProperties* c) { return c->Visible(); });
    // Unlike resultAreaProblems, neither look is acceptable here: a single visible result control,
    // or the greeting, is enough to report.
    if (anyResult || window.Image6->Visible()) {
        return {"the result area is not all hidden while the Input Problem dialog is up: " + visibility(window)};
    }
    return {};
}

Problems leakProblems() {
    // Deletions posted with deleteLater run first, so a form merely waiting for its deletion is
    // not counted as outliving its unload.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Problems problems;
    const QList<toolkit::Form*> forms = toolkit::existingForms();
    for (const toolkit::Form* form : forms) {
        if (form->isUnloaded()) {
            problems.push_back(name(*form) + " still exists after its unload");
        }
    }
    if (const ui::MDIForm1* help = forms::MDIForm1.existing()) {
        // The help window's MDI area should keep one subwindow frame per loaded child. Two frames
        // for one child, for example, mean a frame stayed behind.
        const qsizetype frames = help->workspace()->subWindowList().size();
        const qsizetype children = help->childForms().size();
        if (frames != children) {
            problems.push_back("the help window keeps " + std::to_string(frames) + " child frames for " +
                               std::to_string(children) + " loaded children");
        }
    }
    // More than MostForms forms between actions means forms are piling up.
    if (forms.size() > MostForms) {
        problems.push_back(std::to_string(forms.size()) + " windows exist");
    }
    const qsizetype topLevel = QApplication::topLevelWidgets().size();
    if (topLevel > MostTopLevelWidgets) {
        problems.push_back(std::to_string(topLevel) + " top-level widgets exist");
    }
    return problems;
}

Problems endedProblems() {
    Problems problems;
    // Only visibility is checked here. Widgets may still exist at this point, and whether they do
    // is left to releasedProblems.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            problems.push_back(name(*widget) + " (" + widget->metaObject()->className() +
                               ") still shows after the program ended");
        }
    }
    return problems;
}

Problems releasedProblems() {
    // After the posted deletions run, every form and every top-level widget still existing is
    // reported, whether shown or not. The accepted count of both is zero.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Problems problems;
    for (const toolkit::Form* form : toolkit::existingForms()) {
        problems.push_back(name(*form) + " outlived the program");
    }
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        problems.push_back(std::string("a ") + widget->metaObject()->className() + " outlived the program");
    }
    return problems;
}

Problems freshWindowProblems(const ui::Form1& window) {
    // Starts from the greeting-only look, then adds the revenue box, the lists and the window
    // state.
    Problems problems = resultAreaProblems(window, std::nullopt);
    if (!window.Text2->Text().isEmpty()) {
        problems.emplace_back("a fresh main window's revenue box is not empty");
    }
    // A full list holds exactly ElasticityCount or RangeCount entries, and ListIndex -1 means no
    // entry is chosen.
    if (window.Combo1->ListCount() != ElasticityCount || window.Combo1->ListIndex() != -1 ||
        window.Combo2->ListCount() != RangeCount || window.Combo2->ListIndex() != -1) {
        problems.emplace_back("a fresh main window's lists are not full and without a choice");
    }
    // Window state 0 is the normal state, the one describe adds nothing for.
    if (!window.isVisible() || window.WindowState() != 0) {
        problems.emplace_back("a fresh main window is not shown in its normal state");
    }
    return problems;
}

} // namespace levora::soak
