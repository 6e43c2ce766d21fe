#pragma once

// coaxrect's six windows, created as the program creates them; the chart
// windows hidden as at start, or brought up by their buttons.

#include "coaxrect/window/chart_window.hpp"
#include "coaxrect/window/tform1.hpp"
#include "coaxrect/window/tform6.hpp"

#include <QApplication>
#include <QPushButton>

struct CoaxrectProgram {
    coaxrect::CalcState state;
    coaxrect::TForm1 form1{state};
    coaxrect::TForm2 form2;
    coaxrect::TForm3 form3;
    coaxrect::TForm4 form4;
    coaxrect::TForm5 form5;
    coaxrect::TForm6 form6;

    explicit CoaxrectProgram(bool chartsShown)
    {
        form1.show();
        if (chartsShown)
            for (const char* name : {"Button2", "Button5", "Button4", "Button7"}) button(name).click();
        settle();
    }

    QPushButton& button(const char* name) { return *form1.findChild<QPushButton*>(name); }

    // Queued flushes and replots, then the paint events they post.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};
