#include "linecalc/window/main_window.hpp"

#include "linecalc/window/line_tab.hpp"

#include <QScreen>
#include <QTabWidget>

namespace linecalc {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), tabs_(new QTabWidget(this))
{
    setWindowTitle(QString::fromUtf8("Расчёт линий передачи"));
    for (const LineSpec* spec : {&coaxSpec(), &rectSpec(), &circSpec()}) tabs_->addTab(new LineTab(*spec), spec->title);
    setCentralWidget(tabs_);
    // All of it where the screen has room; the layout's least where it has not.
    resize(sizeHint().boundedTo(screen()->availableSize()));
}

LineTab& MainWindow::tab(int index) const { return *static_cast<LineTab*>(tabs_->widget(index)); }

} // namespace linecalc
