#include "linecalc/window/main_window.hpp"

#include "linecalc/window/line_tab.hpp"

#include <QCloseEvent>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

namespace linecalc {

namespace {

const QString shownTabKey = QStringLiteral("shownTab");

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), tabs_(new QTabWidget(this))
{
    setWindowTitle(QString::fromUtf8("Расчёт линий передачи"));
    QSettings settings;
    for (const LineSpec* spec : {&coaxSpec(), &rectSpec(), &circSpec()}) {
        auto* tab = new LineTab(*spec);
        tab->restoreEntries(settings);
        tabs_->addTab(tab, spec->title);
    }
    tabs_->setCurrentIndex(settings.value(shownTabKey, 0).toInt());
    setCentralWidget(tabs_);
    // All of it where the screen has room; the layout's least where it has not.
    resize(sizeHint().boundedTo(screen()->availableSize()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    for (int i = 0; i < tabs_->count(); ++i) tab(i).keepEntries(settings);
    settings.setValue(shownTabKey, tabs_->currentIndex());
    QMainWindow::closeEvent(event);
}

LineTab& MainWindow::tab(int index) const { return *static_cast<LineTab*>(tabs_->widget(index)); }

} // namespace linecalc
