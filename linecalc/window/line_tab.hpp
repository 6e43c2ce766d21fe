#pragma once

#include "linecalc/calc/units.hpp"
#include "linecalc/window/line_charts.hpp"
#include "linecalc/window/tab_setups.hpp"
#include "linecalc/window/mode_table_model.hpp"
#include "qtdisplay/named_caption.hpp"

#include <QSpacerItem>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QSettings;
class QLabel;
class QLineEdit;

namespace Ui {
class LineTab;
}

namespace linecalc {

// One line's tab: its entries, the results that follow every change of
// them, the table of modes of a waveguide, and the charts over the band. An
// entry that cannot be read is framed red and named under the results, which
// keep the last line's, greyed.
class LineTab : public QWidget {
    Q_OBJECT

public:
    explicit LineTab(const TabSetup& setup, QWidget* parent = nullptr);
    ~LineTab() override;

    TabEntries entries() const;
    // The inputs and the live results as text, a line each: what "Копировать"
    // puts on the clipboard; empty while the results are greyed.
    QString resultText() const;
    void copyResults() const;
    // Asks for a file and saves the band's sweep into it: CSV, JSON or the section's Touchstone.
    void saveSweep();

    // Lays the tab's three columns (entries, results, table and charts) out
    // side by side where the width allows, the table and charts under the
    // others where it allows two, and all one under another where it does not.
    void fitWidth(int width);
    // The tab's size with its columns side by side.
    QSize widestSize();

    // The entries, their units, the materials chosen and the table's length as
    // the user left them, in the tab's group of the program's settings.
    void keepEntries(QSettings& settings) const;
    void restoreEntries(QSettings& settings);

private:
    void setUpEntries();
    void setUpMaterials();
    void showMaterials();
    std::vector<QComboBox*> choiceBoxes() const;
    void setUpUnits();
    void setUpResults();
    void connectChanges();
    void orderTabs();
    void recompute();
    void showResults(const LineResults& results);
    void clearResults();
    bool liveResults() const;
    void showFault(const common::CommandError& error, bool resultsShown);
    void markEntry(std::optional<Entry> bad, const QString& message);
    QLineEdit* editOf(Entry entry) const;
    void nameUnitBox(QComboBox& units, const QString& entry);
    void setUpSizes();
    CoaxSizes sizes() const;
    void switchSizes(int index);
    void captionSizes();
    void followUnit(QComboBox& units, std::span<const Unit> list, QLineEdit& edit);
    // A unit box, the units it lists, the entry whose value is in its unit and that entry's caption.
    struct UnitBox {
        QComboBox* units;
        std::span<const Unit> list;
        QLineEdit* edit;
        const QLabel* caption;
    };
    std::vector<UnitBox> unitBoxes() const;
    void applyGeometry(double first, std::optional<double> second);

    enum class Flow { sideBySide, viewsUnder, stacked };
    void flow(Flow flow);

    const TabSetup& setup_;
    std::optional<Flow> flow_;
    QSpacerItem* room_ = new QSpacerItem(0, 0); // under the columns laid one under another; the layout's
    std::unique_ptr<Ui::LineTab> ui_;
    std::map<Entry, QLineEdit*> edits_;
    // The results' values, each named for a screen reader with its caption and value.
    std::vector<std::unique_ptr<qtdisplay::NamedCaption>> values_;
    ModeTableModel modes_;
    std::unique_ptr<LineCharts> charts_;
    SynthesisPanel* synthesis_;
    std::optional<LineResults> shown_;
    std::optional<LineSweep> sweep_; // on the charts
};

} // namespace linecalc
