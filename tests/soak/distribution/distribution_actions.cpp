// SPDX-License-Identifier: GPL-3.0-or-later
// The soak user's actions on Levora Distribution: revenues typed, pasted and
// edited, elasticities and ranges chosen by keys, views chosen by click, key
// and mnemonic, cells selected by mouse and keys, copies, exports to good
// places and to places that cannot be written, resizes, window states, the
// About box and Quit.
#include "distribution_soak.h"
#include "hands.h"
#include "revenue_texts.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <array>
#include <string>

namespace levora::soak::distribution {

namespace {

using distribution_ui::DistributionWindow;

// Predicates for the action table. View 2 has no chart, so chart exports are offered only on the
// other views, and the range list is chosen only on view 1.
bool anyTime(const DistributionSoak& /*soak*/) { return true; }
bool withChart(const DistributionSoak& soak) { return soak.view() != 2; }
bool onElasticityView(const DistributionSoak& soak) { return soak.view() == 1; }

// The action is looked up by object name at each call and dereferenced, so the window must hold an
// action with that name.
QAction& action(const DistributionSoak& soak, const char* name) {
    return *soak.window().findChild<QAction*>(QString::fromLatin1(name));
}

// Whether the current revenue is accepted is read from the Copy action being enabled;
// triggerExport reads it after an export to tell enabled exports from disabled ones.
bool accepted(const DistributionSoak& soak) { return action(soak, "copyAction").isEnabled(); }

// The keyboard: each key goes to the widget with the keyboard focus, as the
// window system sends it, shortcuts and mnemonics first. Keys are sent
// straight to the widget, so the window is painted only when the soak looks
// at it (see lookAtWindow), not after every key.
struct Keys {
    DistributionSoak* soak;
    // Falls back to the window when no widget has the focus, so a key always has a receiver.
    [[nodiscard]] QWidget* target() const {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &soak->window();
    }
};

void press(Keys keys, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keys.target(), key, modifiers);
}

void press(Keys keys, const QKeySequence& sequence) { QTest::keySequence(keys.target(), sequence); }

// Each character goes out as its Latin-1 key, and toLatin1 gives 0 for a character outside
// Latin-1, which is why typed texts keep to printable ASCII.
void type(Keys keys, const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(keys.target(), c.toLatin1());
    }
}

// The clipboard is overwritten; copy puts its own sentinel there first, so what is left behind
// does not matter.
void paste(Keys keys, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    press(keys, QKeySequence(QKeySequence::Paste));
}

// The keyboard, with the window active and `widget` focused in it.
Keys keysTo(DistributionSoak& soak, QWidget& widget) {
    // The returned Keys looks the focus up anew at each key, so a key that moves the focus sends
    // the following keys to the new widget.
    soak.focus(widget);
    return Keys{&soak};
}

// Replaces the revenue box's text: every character selected and then typed
// over, or pasted over. Every key typed is an edit that every view follows,
// so most texts come by paste, which keeps long runs affordable.
void replaceRevenue(DistributionSoak& soak, const QString& text, bool byPaste) {
    // Select All comes first so that the paste or the typing replaces the whole text instead of
    // inserting into it.
    const Keys keys = keysTo(soak, soak.revenueEdit());
    press(keys, QKeySequence(QKeySequence::SelectAll));
    // A paste is forced by `byPaste`; otherwise the text is typed only when oneIn(4) comes up, so
    // most texts are pasted.
    if (byPaste || !soak.random().oneIn(4)) {
        soak.note("pasted");
        paste(keys, text);
    } else {
        soak.note("typed");
        // Backspace removes the selection before typing, so an empty text really empties the box
        // instead of leaving the old text selected.
        press(keys, Qt::Key_Backspace);
        type(keys, text);
    }
}

void enterRevenue(DistributionSoak& soak) {
    // The expectation is exactly the text as made: typed texts are printable ASCII, so no
    // character is lost on the way.
    const RevenueText revenue = typedRevenue(soak.random());
    soak.note(std::string(revenue.kind) + " " + quoted(revenue.text));
    replaceRevenue(soak, revenue.text, false);
    soak.expect().revenueText = revenue.text;
}

// A revenue the request accepts, as the user's locale writes it.
void enterGoodRevenue(DistributionSoak& soak) {
    Random& random = soak.random();
    // A drawn number of 1234567 gives 123.4567. One in five is negated, and it is written with 0
    // to 4 decimals in the default locale, so with 2 decimals a locale that uses a decimal comma
    // writes "123,46".
    const double size = random.between(1, 2029413) / 10000.0;
    const QString text = QLocale().toString(random.oneIn(5) ? -size : size, 'f', random.between(0, 4));
    soak.note(quoted(text));
    replaceRevenue(soak, text, false);
    soak.expect().revenueText = text;
}

void pasteRevenue(DistributionSoak& soak) {
    const RevenueText revenue = pastedRevenue(soak.random());
    soak.note(std::string(revenue.kind) + " " + quoted(revenue.text));
    replaceRevenue(soak, revenue.text, true);
    soak.expect().revenueText = revenue.text;
}

// Only the first maxLength characters are expected, since the box keeps no more than that of a
// pasted text.
void pasteLongRevenue(DistributionSoak& soak) {
    const RevenueText revenue = longRevenue(soak.random());
    soak.note(std::string(revenue.kind) + " " + quoted(revenue.text));
    replaceRevenue(soak, revenue.text, true);
    soak.expect().revenueText = revenue.text.left(soak.revenueEdit().maxLength());
}

// From one to four keys are pressed, drawn with repeats from the thirteen below.
void editRevenueByKeys(DistributionSoak& soak) {
    static constexpr std::array keys{
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Minus,
        Qt::Key_0,         Qt::Key_5,      Qt::Key_Period, Qt::Key_Comma, Qt::Key_Z,    Qt::Key_Z};
    const Keys window = keysTo(soak, soak.revenueEdit());
    std::string pressed;
    for (int i = soak.random().between(1, 4); i > 0; --i) {
        // Index 11, the first Z, gets Ctrl (11 + 2 == 13); index 12, the second Z, gets
        // Ctrl+Shift; every other key goes without modifiers.
        const auto at = static_cast<std::size_t>(soak.random().below(static_cast<int>(keys.size())));
        // The two last keys are undo and redo.
        const Qt::KeyboardModifiers modifiers = at + 2 == keys.size()   ? Qt::ControlModifier
                                                : at + 1 == keys.size() ? Qt::ControlModifier | Qt::ShiftModifier
                                                                        : Qt::NoModifier;
        press(window, keys.at(at), modifiers);
        pressed += QKeySequence(keys.at(at) | modifiers).toString().toStdString() + " ";
    }
    soak.note(pressed);
    // The effect of a mix of moves, deletions, undo and redo is not worked out here, so the
    // expectation only allows the revenue to change.
    soak.expect().revenueMayChange = true;
}

// A key that moves a closed list's choice, and where it leads from `at`.
int moveInList(DistributionSoak& soak, QComboBox& list, Qt::Key mnemonic) {
    // Keys start in the revenue box; after the mnemonic they follow the focus into the list.
    const Keys keys = keysTo(soak, soak.revenueEdit());
    // The label's mnemonic takes the focus to its list.
    press(keys, mnemonic, Qt::AltModifier);
    // A failed move of the focus is recorded, but the keys are still pressed, wherever the focus
    // is.
    if (QGuiApplication::focusObject() != &list) {
        soak.fail("the mnemonic did not take the focus to " + list.objectName().toStdString());
    }
    const int at = list.currentIndex();
    const int last = list.count() - 1;
    // The index the key should reach is returned: Up and PageUp both count as one step on a closed
    // list. At 0, Up stays at 0; in a list of 5 at 4, Down stays at 4. Cases 4 and 5 both fall to
    // the default, so a move down comes up in two of six draws.
    switch (soak.random().below(6)) {
    case 0:
        press(keys, Qt::Key_Up);
        return std::max(0, at - 1);
    case 1:
        press(keys, Qt::Key_PageUp);
        return std::max(0, at - 1);
    case 2:
        press(keys, Qt::Key_Home);
        return 0;
    case 3:
        press(keys, Qt::Key_End);
        return last;
    default:
        press(keys, soak.random().oneIn(2) ? Qt::Key_Down : Qt::Key_PageDown);
        return std::min(last, at + 1);
    }
}

void chooseElasticity(DistributionSoak& soak) {
    const int wanted = moveInList(soak, soak.elasticityBox(), Qt::Key_L);
    soak.note("to " + std::to_string(wanted));
    soak.expect().elasticity = wanted;
}

void chooseRange(DistributionSoak& soak) {
    const int wanted = moveInList(soak, soak.rangeBox(), Qt::Key_N);
    soak.note("to " + std::to_string(wanted));
    soak.expect().range = wanted;
}

void chooseView(DistributionSoak& soak) {
    static constexpr std::array mnemonics{Qt::Key_I, Qt::Key_C, Qt::Key_A};
    const int wanted = soak.random().below(3);
    // The tab bar is found as a child of the tab widget; the click goes to the middle of the
    // wanted tab.
    QTabBar& bar = *soak.tabs().findChild<QTabBar*>();
    switch (soak.random().below(3)) {
    case 0:
        soak.note("by a click on tab " + std::to_string(wanted));
        click(bar, bar.tabRect(wanted).center());
        soak.expect().view = wanted;
        break;
    case 1:
        soak.note("by the mnemonic of tab " + std::to_string(wanted));
        // The tab's number picks its mnemonic from the array, pressed with Alt from the revenue
        // box.
        press(keysTo(soak, soak.revenueEdit()), mnemonics.at(static_cast<std::size_t>(wanted)), Qt::AltModifier);
        soak.expect().view = wanted;
        break;
    default: {
        const bool back = soak.random().oneIn(2);
        soak.note(back ? "by Ctrl+Shift+Tab" : "by Ctrl+Tab");
        // The soak follows the three views of one scenario, which come first;
        // the keys pass on over the Compare view after them, which has tests of its own.
        const int count = soak.tabs().count();
        int view = soak.view();
        do {
            // Keys go from the current table, where Ctrl+Tab reaches the tab widget.
            press(keysTo(soak, soak.currentTable()), back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            // Adding count - 1 instead of subtracting 1 keeps the index non-negative. With four
            // tabs, going forward from view 2 reaches 3, so the loop presses again and lands on 0;
            // going back from 0 reaches 3, then 2.
            view = (view + (back ? count - 1 : 1)) % count;
        } while (view >= 3);
        soak.expect().view = view;
        break;
    }
    }
}

void selectCells(DistributionSoak& soak) {
    QTableView& table = soak.currentTable();
    Random& random = soak.random();
    const int rows = table.model()->rowCount();
    // An empty table has no cell to click, so it, and one draw in five otherwise, is worked by
    // keys instead.
    if (rows == 0 || random.oneIn(5)) {
        static constexpr std::array keys{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Right};
        const Keys window = keysTo(soak, table);
        if (random.oneIn(4)) {
            soak.note("select all");
            press(window, QKeySequence(QKeySequence::SelectAll));
        } else {
            soak.note("keys with Shift");
            press(window, keys.at(static_cast<std::size_t>(random.below(static_cast<int>(keys.size())))),
                  random.oneIn(2) ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return;
    }
    // A cell is drawn at random and scrolled into view first, so that its visualRect lies within
    // the viewport and the click lands on it.
    const QModelIndex index = table.model()->index(random.below(rows), random.below(table.model()->columnCount()));
    table.scrollTo(index);
    const Qt::KeyboardModifiers modifiers =
        random.of({Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                   Qt::KeyboardModifiers(Qt::ControlModifier)});
    soak.note("click on cell (" + std::to_string(index.row()) + ", " + std::to_string(index.column()) + ")");
    QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, table.visualRect(index).center());
}

void copy(DistributionSoak& soak) {
    // A random sentinel put on the clipboard shows whether the copy wrote anything: for a rejected
    // revenue, with no ranges expected, the sentinel must still be there.
    const QString sentinel = QStringLiteral("before the copy %1").arg(soak.random().below(1000000));
    QGuiApplication::clipboard()->setText(sentinel);
    const bool byKeys = soak.random().oneIn(2);
    soak.note(byKeys ? "by Ctrl+C in the table" : "by Edit > Copy");
    if (byKeys) {
        press(keysTo(soak, soak.currentTable()), QKeySequence(QKeySequence::Copy));
    } else {
        action(soak, "copyAction").trigger();
    }
    const QString copied = QGuiApplication::clipboard()->text();
    const Expected& expected = soak.expected();
    if (!expected.ranges) {
        if (copied != sentinel) {
            soak.fail("a copy of a rejected revenue's view changed the clipboard to " + quoted(copied));
        }
        return;
    }
    // Each problem copyProblems finds is recorded as its own line of the report.
    for (const std::string& problem : copyProblems(soak, expected, copied)) {
        soak.fail(problem);
    }
}

// Where the save dialog's stand-in leads an export, and what it offered.
struct SaveAnswer {
    QString path;
    int filter = 0;
    bool asked = false;
};

void answerWith(DistributionSoak& soak, SaveAnswer& answer) {
    soak.window().setSaveDialog([&answer](QWidget*, const QString&, const QString&, const QStringList& filters) {
        answer.asked = true;
        return DistributionWindow::SaveChoice{answer.path,
                                              answer.path.isEmpty() ? QString() : filters.value(answer.filter)};
    });
}

// Chart exports go only through their action; table exports go half the time by Ctrl+Shift+S in
// the table. Whether the export was enabled is read after it has run.
bool triggerExport(DistributionSoak& soak, bool chart) {
    if (chart) {
        action(soak, "exportChartAction").trigger();
    } else if (soak.random().oneIn(2)) {
        press(keysTo(soak, soak.currentTable()), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        action(soak, "exportTableAction").trigger();
    }
    return accepted(soak);
}

// The file an export to `path` under filter `filter` writes: a name without
// an extension gets the filter's, a known extension says the format.
QString writtenPath(const QString& path, int filter, const std::array<QString, 2>& extensions, int& format) {
    // For tables, "export" under filter 1 gives "export.json" in format 1; "export.JSON" matches
    // "json" once lowercased and is format 1 under either filter; "export.txt" or "export.png"
    // stays as it is, in the filter's format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    format = filter;
    if (suffix.isEmpty()) {
        return path + QLatin1Char('.') + extensions.at(static_cast<std::size_t>(filter));
    }
    const auto* known = std::find(extensions.begin(), extensions.end(), suffix);
    if (known != extensions.end()) {
        format = static_cast<int>(known - extensions.begin());
    }
    return path;
}

void checkWritten(DistributionSoak& soak, bool chart, const QString& path, int format) {
    if (chart) {
        QFile file(path);
        // A PNG counts as written when QImage can load it, an SVG when the file holds the closing
        // svg tag.
        const bool right = format == 0 ? !QImage(path).isNull()
                                       : file.open(QIODevice::ReadOnly) && file.readAll().contains("</svg>");
        if (!right) {
            soak.fail("the chart file " + quoted(path) + " is no " + (format == 0 ? "PNG" : "SVG") + " image");
        }
    } else {
        for (const std::string& problem : tableFileProblems(soak, soak.expected(), path, format == 1)) {
            soak.fail(problem);
        }
    }
    // The file is removed after the check, so a later export that must write nothing is not misled
    // by an earlier file.
    QFile::remove(path);
}

void exportToFolder(DistributionSoak& soak, bool chart) {
    static const std::array<QString, 2> tableExtensions{QStringLiteral("csv"), QStringLiteral("json")};
    static const std::array<QString, 2> chartExtensions{QStringLiteral("png"), QStringLiteral("svg")};
    Random& random = soak.random();
    const QString name =
        random.of({QStringLiteral("export"), QStringLiteral("export.csv"), QStringLiteral("export.JSON"),
                   QStringLiteral("export.png"), QStringLiteral("export.svg"), QStringLiteral("export.txt")});
    // One of six names, some with a suffix that disagrees with the filter, in the soak's folder,
    // under filter 0 or 1.
    SaveAnswer answer{soak.folder().filePath(name), random.below(2)};
    answerWith(soak, answer);
    soak.note(quoted(name) + " under filter " + std::to_string(answer.filter));
    const bool enabled = triggerExport(soak, chart);
    int format = 0;
    const QString path =
        writtenPath(answer.path, answer.filter, chart ? chartExtensions : tableExtensions, format);
    // The save dialog must be asked when the export is enabled and only then.
    if (answer.asked != enabled) {
        soak.fail(enabled ? "the export asked for no file" : "a disabled export asked for a file");
    }
    if (enabled) {
        checkWritten(soak, chart, path, format);
    } else if (QFileInfo::exists(path)) {
        soak.fail("a disabled export wrote " + quoted(path));
    }
}

void exportTable(DistributionSoak& soak) { exportToFolder(soak, false); }
void exportChart(DistributionSoak& soak) { exportToFolder(soak, true); }

// A place no file can be saved to, and the folder that must stay as it was.
struct BadPlace {
    QString path;
    QString folder;
    bool writable = false;
};

BadPlace badPlace(DistributionSoak& soak, const QString& extension) {
    const QDir folder(soak.folder().path());
    const QString name = QStringLiteral("export.") + extension;
    // Each place comes with the folder to watch: the soak's own folder for a missing subfolder,
    // the chosen folder itself, none for /proc, and the locked folder.
    switch (soak.random().below(4)) {
    case 0:
        soak.note("to a missing folder");
        // The missing folder is never made, so the export must not make it inside the soak's
        // folder either.
        return {folder.filePath(QStringLiteral("missing/") + name), folder.path()};
    case 1: {
        soak.note("to a folder chosen as the file");
        const QString chosen = QStringLiteral("chosen.") + extension;
        // A folder with the file's name means the file cannot be opened, and the folder must stay
        // empty.
        folder.mkpath(chosen);
        return {folder.filePath(chosen), folder.filePath(chosen)};
    }
    case 2:
        // Not even root may make a file in /proc.
        soak.note("to /proc");
        return {QStringLiteral("/proc/") + name, {}};
    default: {
        soak.note("to a read-only folder");
        const QString locked = folder.filePath(QStringLiteral("locked"));
        folder.mkpath(QStringLiteral("locked"));
        // Only the owner's read and search bits are left; whether the folder can still be written
        // is read afterwards.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        // Root may write into any folder: there the export succeeds.
        return {QDir(locked).filePath(name), locked, QFileInfo(locked).isWritable()};
    }
    }
}

void exportToBadPlace(DistributionSoak& soak) {
    // A chart is exported only where one is shown. PNG and CSV are index 0 among the extensions,
    // matching filter 0, so the written path is the answered one.
    const bool chart = soak.view() != 2 && soak.random().oneIn(2);
    const QString extension = chart ? QStringLiteral("png") : QStringLiteral("csv");
    const BadPlace place = badPlace(soak, extension);
    const QStringList before = QDir(place.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    SaveAnswer answer{place.path, 0};
    answerWith(soak, answer);
    // A disabled export has nothing more to check.
    if (!triggerExport(soak, chart)) {
        return;
    }
    if (place.writable) {
        checkWritten(soak, chart, place.path, 0);
        return;
    }
    // One dialog is expected, the failure message, and it must name the path in native separators.
    soak.expect().dialogs = 1;
    const std::vector<SeenDialog>& seen = soak.dialogs();
    if (!seen.empty() && !seen.front().text.contains(QDir::toNativeSeparators(place.path))) {
        soak.fail("the failure's message " + quoted(seen.front().text) + " does not name the file");
    }
    // The listing is compared with the one taken before; /proc has no folder to watch.
    if (!place.folder.isEmpty() &&
        QDir(place.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) != before) {
        soak.fail("a failed export left something in " + quoted(place.folder));
    }
}

void cancelExport(DistributionSoak& soak) {
    const QStringList before = QDir(soak.folder().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    SaveAnswer answer;
    answerWith(soak, answer);
    triggerExport(soak, soak.view() != 2 && soak.random().oneIn(2));
    if (QDir(soak.folder().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) != before) {
        soak.fail("a cancelled export wrote a file");
    }
}

void resize(DistributionSoak& soak) {
    Random& random = soak.random();
    // One in four is the smallest size, 800 x 450; the rest fall between that and 1600 x 1000.
    // Events are processed so that the layout follows before the next action.
    const QSize size =
        random.oneIn(4) ? QSize(800, 450) : QSize(random.between(800, 1600), random.between(450, 1000));
    soak.note(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    soak.window().resize(size);
    QCoreApplication::processEvents();
}

void changeWindowState(DistributionSoak& soak) {
    DistributionWindow& window = soak.window();
    // Between minimizing and restoring, events are processed so the minimized state takes effect;
    // afterwards the window is made active again so that later keys reach it.
    switch (soak.random().below(3)) {
    case 0:
        soak.note("maximized");
        window.showMaximized();
        break;
    case 1:
        soak.note("minimized and restored");
        window.showMinimized();
        QCoreApplication::processEvents();
        window.showNormal();
        break;
    default:
        soak.note("restored");
        window.showNormal();
        break;
    }
    window.activateWindow();
    QCoreApplication::processEvents();
}

void pressTab(DistributionSoak& soak) {
    // One in three goes backwards with Shift+Tab, pressed one to six times, from the focused
    // widget or else the revenue box.
    const bool back = soak.random().oneIn(3);
    QWidget* focused = QApplication::focusWidget();
    const Keys window = keysTo(soak, focused != nullptr ? *focused : soak.revenueEdit());
    for (int i = soak.random().between(1, 6); i > 0; --i) {
        press(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// The window is painted as the window system asks; a view that cannot be
// drawn shows here.
void lookAtWindow(DistributionSoak& soak) {
    // repaint paints at once instead of scheduling a paint, so a view that cannot be drawn fails
    // within this action.
    soak.window().repaint();
    QCoreApplication::processEvents();
}

void showAbout(DistributionSoak& soak) {
    action(soak, "aboutAction").trigger();
    // One dialog is expected: the About box.
    soak.expect().dialogs = 1;
}

void quit(DistributionSoak& soak) {
    // Desktops without a key scheme of their own bind no key to Quit.
    const QKeySequence keys = action(soak, "quitAction").shortcut();
    if (!keys.isEmpty() && soak.random().oneIn(2)) {
        soak.note("by " + keys.toString().toStdString());
        press(keysTo(soak, soak.currentTable()), keys);
    } else {
        soak.note("by File > Quit");
        action(soak, "quitAction").trigger();
    }
    // The expectation marks that the program ends with this action.
    soak.expect().endsProgram = true;
}

} // namespace

// The second column is a row's weight, the third the predicate that says when it applies. On view
// 1 every row applies and the weights add up to 78, so a revenue is entered in 10 of 78 draws.
std::vector<Action> distributionActions() {
    return {
        {"enter a revenue", 10, anyTime, enterRevenue},
        {"enter an accepted revenue", 6, anyTime, enterGoodRevenue},
        {"paste a revenue", 4, anyTime, pasteRevenue},
        {"paste a long revenue", 1, anyTime, pasteLongRevenue},
        {"edit the revenue by keys", 6, anyTime, editRevenueByKeys},
        {"choose an elasticity by keys", 7, anyTime, chooseElasticity},
        {"choose a range by keys", 5, onElasticityView, chooseRange},
        {"choose a view", 6, anyTime, chooseView},
        {"select cells", 6, anyTime, selectCells},
        {"copy the table", 6, anyTime, copy},
        {"export the table", 3, anyTime, exportTable},
        {"export the chart", 2, withChart, exportChart},
        {"export to a place that cannot be written", 3, anyTime, exportToBadPlace},
        {"cancel an export", 1, anyTime, cancelExport},
        {"resize the window", 3, anyTime, resize},
        {"change the window's state", 1, anyTime, changeWindowState},
        {"press Tab", 2, anyTime, pressTab},
        {"look at the window", 4, anyTime, lookAtWindow},
        {"open the About box", 1, anyTime, showAbout},
        {"quit and start again", 1, anyTime, quit},
    };
}

} // namespace levora::soak::distribution
