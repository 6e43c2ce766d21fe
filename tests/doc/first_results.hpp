#pragma once

// Each window program as the README's first results leave it: the entries
// typed and the calculation pressed as a user does, in the real windows. The
// screenshots are taken of these windows, and the tests read the same
// windows' texts.

#include "circguide/calc/circ_state.hpp"
#include "circguide/window/tform1.hpp"
#include "coaxrect/calc/calc_state.hpp"
#include "coaxrect/window/program_windows.hpp"
#include "linecalc/window/main_window.hpp"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace doc_tests {

struct ShownWindow {
    QString program;
    QWidget* window;
};

class FirstResults {
public:
    // Works each example; the windows are shown, at their own size.
    FirstResults();
    FirstResults(const FirstResults&) = delete;
    FirstResults& operator=(const FirstResults&) = delete;

    // The main window of each program, as its screenshot shows it.
    std::vector<ShownWindow> windows();
    // Those and every other window of the programs.
    std::vector<ShownWindow> everyWindow();

private:
    circguide::CircState circState_;
    circguide::TForm1 circguide_{circState_};
    coaxrect::CalcState coaxrectState_;
    coaxrect::ProgramWindows coaxrect_{coaxrectState_};
    linecalc::MainWindow linecalc_;
};

// What a window shows in words, one widget a line in the order the window
// made them: its title, then each visible caption, entry, button, box, tab
// and table cell as "Class objectName: text". Sizes and looks are left out,
// as they follow the fonts.
QStringList shownTexts(QWidget& window);

// Every text the window holds, in view or not: its title, its widgets' texts,
// each item of a box and each tab, and its menus' items.
QStringList heldTexts(QWidget& window);

} // namespace doc_tests
