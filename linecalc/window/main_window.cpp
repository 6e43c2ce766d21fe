#include "linecalc/window/main_window.hpp"

#include "linecalc/window/line_tab.hpp"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QSettings>
#include <QTabWidget>

namespace linecalc {

namespace {

const QString shownTabKey = QStringLiteral("shownTab");

// A tab scrolled up and down only: it lays its columns out to the width there
// is. The scroll bar is always there, for a tab grown by a message not to
// narrow its columns and move what is in them.
class TabScroll : public QScrollArea {
public:
    explicit TabScroll(LineTab& tab) : tab_(tab)
    {
        setWidget(&tab);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        tab_.fitWidth(viewport()->width());
    }

private:
    LineTab& tab_;
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), tabs_(new QTabWidget(this))
{
    setWindowTitle(QString::fromUtf8("Расчёт линий передачи"));
    QSettings settings;
    for (const TabSetup* setup : {&coaxSetup(), &rectSetup(), &circSetup()}) {
        auto* tab = new LineTab(*setup);
        tab->restoreEntries(settings);
        lineTabs_.push_back(tab);
        tabs_->addTab(new TabScroll(*tab), setup->title);
    }
    tabs_->setCurrentIndex(settings.value(shownTabKey, 0).toInt());
    setCentralWidget(tabs_);
    // All of a tab in its widest layout where the screen has room; the screen where it has not.
    QSize tabSize;
    for (LineTab* tab : lineTabs_) tabSize = tabSize.expandedTo(tab->widestSize());
    // The tabs' frame and bar around the largest of them, and the scroll bar beside it.
    const QSize frame(8 + style()->pixelMetric(QStyle::PM_ScrollBarExtent), tabs_->tabBar()->sizeHint().height() + 8);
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
