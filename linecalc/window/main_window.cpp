#include "linecalc/window/main_window.hpp"

#include "linecalc/window/line_tab.hpp"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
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
    for (const TabSetup* setup : {&coaxSetup(), &rectSetup(), &circSetup()}) {
        auto* tab = new LineTab(*setup);
        tab->restoreEntries(settings);
        lineTabs_.push_back(tab);
        // A screen too small for the whole tab, or scaled up, scrolls it rather than cut it off.
        auto* scrolled = new QScrollArea;
        scrolled->setWidget(tab);
        scrolled->setWidgetResizable(true);
        scrolled->setFrameShape(QFrame::NoFrame);
        tabs_->addTab(scrolled, setup->title);
    }
    tabs_->setCurrentIndex(settings.value(shownTabKey, 0).toInt());
    setCentralWidget(tabs_);
    // All of a tab where the screen has room; the screen where it has not.
    QSize tabSize;
    for (const LineTab* tab : lineTabs_) tabSize = tabSize.expandedTo(tab->sizeHint());
    // The tabs' frame and bar around the largest of them.
    const QSize frame(8, tabs_->tabBar()->sizeHint().height() + 8);
    resize((tabSize + frame).boundedTo(screen()->availableSize()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    for (int i = 0; i < tabs_->count(); ++i) tab(i).keepEntries(settings);
    settings.setValue(shownTabKey, tabs_->currentIndex());
    QMainWindow::closeEvent(event);
}

LineTab& MainWindow::tab(int index) const { return *lineTabs_.at(static_cast<std::size_t>(index)); }

} // namespace linecalc
