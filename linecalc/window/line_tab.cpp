#include "linecalc/window/line_tab.hpp"
#include "linecalc/window/spoken_labels.hpp"
#include "linecalc/window/synthesis_panels.hpp"

#include "ui_line_tab.h"

#include "common/decimal_separator.hpp"
#include "common/lines/materials.hpp"
#include "linecalc/calc/converted_text.hpp"
#include "linecalc/calc/material_names.hpp"
#include "linecalc/calc/operating_notes.hpp"
#include "linecalc/calc/shown_numbers.hpp"
#include "linecalc/calc/sweep_files.hpp"
#include "linecalc/calc/units.hpp"

#include "qtdisplay/command.hpp"
#include "qtdisplay/file_writing.hpp"
#include "qtdisplay/save_dialog.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QSettings>
#include <QSignalBlocker>
#include <QStringList>

namespace linecalc {

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The unit box's property: the place of the unit its entries' values are in.
const char* const valuesUnit = "valuesUnit";

const char* const badEntryFrame = "QLineEdit { border: 2px solid #c00000; }";

// The unit a box shows, by its place in the list.
const Unit& unitOf(const QComboBox& box, std::span<const Unit> units)
{
    return units[static_cast<std::size_t>(box.currentIndex())];
}

void fillUnits(QComboBox& box, std::span<const Unit> units, std::size_t shown)
{
    for (const Unit& unit : units) box.addItem(text(unit.name));
    box.setCurrentIndex(static_cast<int>(shown));
}

// The place of the metre in the length units: a section's length is typed in metres first.
std::size_t metres()
{
    const auto units = lengthUnits();
    return static_cast<std::size_t>(&unitNamed(units, "м") - units.data());
}

// A default as the user's regional settings write it.
QString shownDefault(const TypedValue& value) { return text(typedText(typedNumber(value.text).value_or(0))); }

TypedValue typed(const QLineEdit& edit, const Unit& unit) { return {edit.text().toStdString(), &unit}; }

} // namespace

LineTab::LineTab(const TabSetup& setup, QWidget* parent)
    : QWidget(parent), setup_(setup), ui_(std::make_unique<Ui::LineTab>())
{
    ui_->setupUi(this);
    charts_ = std::make_unique<LineCharts>(*ui_->lossChart, *ui_->impedanceChart, *ui_->readoutLabel);
    synthesis_ = setup.synthesis([this](double first, std::optional<double> second) { applyGeometry(first, second); });
    ui_->synthesisLayout->addWidget(synthesis_);
    setUpEntries();
    setUpUnits(); // before the materials, whose conductivity is shown in its box's unit
    setUpMaterials();
    setUpSizes();
    setUpResults();
    connectChanges();
    orderTabs();
    recompute();
}

LineTab::~LineTab() = default;

// The views want room for a chart to read: the width of some sixty characters.
void LineTab::fitWidth(int width)
{
    const Ui::LineTab& ui = *ui_;
    const QMargins margins = ui.tabGrid->contentsMargins();
    const int spacing = ui.tabGrid->horizontalSpacing();
    const int room = width - margins.left() - margins.right();
    const int entries = ui.entriesPane->sizeHint().width();
    const int results = ui.resultsPane->sizeHint().width();
    const int views = std::max(ui.viewsPane->minimumSizeHint().width(), fontMetrics().averageCharWidth() * 60);
    if (room >= entries + results + views + 2 * spacing) flow(Flow::sideBySide);
    else if (room >= entries + results + spacing) flow(Flow::viewsUnder);
    else flow(Flow::stacked);
}

QSize LineTab::widestSize()
{
    flow(Flow::sideBySide);
    return sizeHint();
}

void LineTab::flow(Flow flow)
{
    if (flow_ == flow) return;
    flow_ = flow;
    Ui::LineTab& ui = *ui_;
    QGridLayout& grid = *ui.tabGrid;
    for (QWidget* pane : {ui.entriesPane, ui.resultsPane, ui.viewsPane}) grid.removeWidget(pane);
    struct Place {
        int row, column, columns;
    };
    const auto put = [&grid](QWidget* pane, Place place) { grid.addWidget(pane, place.row, place.column, 1, place.columns); };
    const bool stacked = flow == Flow::stacked;
    put(ui.entriesPane, {0, 0, 1});
    put(ui.resultsPane, stacked ? Place{1, 0, 1} : Place{0, 1, 1});
    put(ui.viewsPane, flow == Flow::sideBySide ? Place{0, 2, 1} : Place{stacked ? 2 : 1, 0, stacked ? 1 : 2});
    // The room left over goes to the charts beside, to the results above the charts, or to the one column.
    const int grows = flow == Flow::sideBySide ? 2 : flow == Flow::viewsUnder ? 1 : 0;
    for (int column = 0; column < 3; ++column) grid.setColumnStretch(column, column == grows ? 1 : 0);
    // Height beyond what the columns need goes under the last of them, moving nothing;
    // beside each other they take it all, for the charts.
    const bool beside = flow == Flow::sideBySide;
    grid.removeItem(room_);
    room_->changeSize(0, 0, QSizePolicy::Minimum, beside ? QSizePolicy::Minimum : QSizePolicy::Expanding);
    grid.addItem(room_, stacked ? 3 : 2, 0);
    ui.viewsPane->setSizePolicy(QSizePolicy::Preferred, beside ? QSizePolicy::Preferred : QSizePolicy::Maximum);
}

void LineTab::setUpEntries()
{
    Ui::LineTab& ui = *ui_;
    edits_ = {{setup_.first, ui.firstEdit},
              {Entry::permittivity, ui.permittivityEdit},
              {Entry::lossTangent, ui.lossTangentEdit},
              {Entry::conductivity, ui.conductivityEdit},
              {Entry::roughness, ui.roughnessEdit},
              {Entry::frequency, ui.frequencyEdit},
              {Entry::length, ui.lengthEdit},
              {Entry::breakdownField, ui.breakdownFieldEdit},
              {Entry::bandFrom, ui.bandFromEdit},
              {Entry::bandTo, ui.bandToEdit}};
    if (setup_.second) edits_[*setup_.second] = ui.secondEdit;
    ui.secondLabel->setVisible(setup_.second.has_value());
    ui.secondEdit->setVisible(setup_.second.has_value());
    ui.secondUnit->setVisible(setup_.second.has_value());
    // The captions the messages name the entries by, with the units no box gives.
    const std::map<Entry, QLabel*> labels = {{setup_.first, ui.firstLabel},
                                            {Entry::permittivity, ui.permittivityLabel},
                                            {Entry::lossTangent, ui.lossTangentLabel},
                                            {Entry::conductivity, ui.conductivityLabel},
                                            {Entry::roughness, ui.roughnessLabel},
                                            {Entry::frequency, ui.frequencyLabel},
                                            {Entry::length, ui.lengthLabel},
                                            {Entry::breakdownField, ui.breakdownFieldLabel},
                                            {Entry::bandFrom, ui.bandFromLabel},
                                            {Entry::bandTo, ui.bandToLabel}};
    const auto caption = [&](Entry entry, QLabel& label) {
        const QString name = text(entryCaption(entry));
        label.setText(name);
        label.setBuddy(edits_.at(entry));
        edits_.at(entry)->setAccessibleName(name);
    };
    for (const auto& [entry, label] : labels) caption(entry, *label);
    // Wide enough for a value of twelve digits and its exponent, and no wider, for the charts' room;
    // never narrower than a value of ten, whatever the room.
    const int entryWidth = fontMetrics().horizontalAdvance(QStringLiteral("0,00000000000e-00"));
    const int typicalWidth = fontMetrics().horizontalAdvance(QStringLiteral("0,000000000"));
    for (const auto& [entry, edit] : edits_) {
        edit->setMaximumWidth(entryWidth);
        edit->setMinimumWidth(typicalWidth);
        // The frame that marks an entry in error is thicker than its own: its height stays.
        edit->setFixedHeight(edit->sizeHint().height());
    }
    if (setup_.second) caption(*setup_.second, *ui.secondLabel);
    ui.fillingLabel->setText(QString::fromUtf8("Диэлектрик"));
    ui.fillingLabel->setBuddy(ui.fillingList);
    ui.fillingList->setAccessibleName(ui.fillingLabel->text());
    ui.metalLabel->setText(QString::fromUtf8("Металл"));
    ui.metalLabel->setBuddy(ui.metalList);
    ui.metalList->setAccessibleName(ui.metalLabel->text());

    const TabEntries& defaults = setup_.defaults;
    ui.firstEdit->setText(shownDefault(defaults.first));
    ui.secondEdit->setText(shownDefault(defaults.second));
    ui.permittivityEdit->setText(shownDefault(defaults.material.permittivity));
    ui.lossTangentEdit->setText(shownDefault(defaults.material.lossTangent));
    ui.conductivityEdit->setText(shownDefault(defaults.material.conductivity));
    ui.roughnessEdit->setText(shownDefault(defaults.material.roughness));
    ui.frequencyEdit->setText(shownDefault(defaults.operation.frequency));
    ui.lengthEdit->setText(shownDefault(defaults.operation.length));
    ui.breakdownFieldEdit->setText(shownDefault(defaults.operation.breakdownField));
    ui.bandFromEdit->setText(shownDefault(defaults.operation.bandFrom));
    ui.bandToEdit->setText(shownDefault(defaults.operation.bandTo));
}

void LineTab::setUpMaterials()
{
    Ui::LineTab& ui = *ui_;
    for (const common::lines::NamedFilling& filling : common::lines::fillings())
        ui.fillingList->addItem(text(russianName(filling.name)));
    ui.fillingList->addItem(text(otherMaterial));
    for (const common::lines::NamedMetal& metal : common::lines::metals())
        ui.metalList->addItem(text(russianName(metal.name)));
    ui.metalList->addItem(text(otherMaterial));
    connect(ui.fillingList, &QComboBox::currentIndexChanged, this, &LineTab::showMaterials);
    connect(ui.metalList, &QComboBox::currentIndexChanged, this, &LineTab::showMaterials);
    ui.fillingList->setCurrentIndex(static_cast<int>(setup_.defaults.material.filling));
    ui.metalList->setCurrentIndex(static_cast<int>(setup_.defaults.material.metal));
    showMaterials();
}

// A handbook's material shows its values, which only "Другой" lets the user type.
void LineTab::showMaterials()
{
    Ui::LineTab& ui = *ui_;
    const auto fillings = common::lines::fillings();
    const auto filling = static_cast<std::size_t>(ui.fillingList->currentIndex());
    const bool typedFilling = filling == fillings.size();
    ui.permittivityEdit->setEnabled(typedFilling);
    ui.lossTangentEdit->setEnabled(typedFilling);
    if (!typedFilling) {
        ui.permittivityEdit->setText(text(typedText(fillings[filling].filling.permittivity)));
        ui.lossTangentEdit->setText(text(typedText(fillings[filling].filling.lossTangent)));
    }
    const auto metals = common::lines::metals();
    const auto metal = static_cast<std::size_t>(ui.metalList->currentIndex());
    const bool typedMetal = metal == metals.size();
    ui.conductivityEdit->setEnabled(typedMetal);
    if (!typedMetal) {
        const Unit& unit = unitOf(*ui.conductivityUnit, conductivityUnits());
        ui.conductivityEdit->setText(text(typedText(common::lines::inUnit(metals[metal].conductivity, *unit.si))));
    }
}

void LineTab::setUpUnits()
{
    Ui::LineTab& ui = *ui_;
    for (const UnitBox& box : unitBoxes()) {
        fillUnits(*box.units, box.list, box.units == ui.lengthUnit ? metres() : 0);
        nameUnitBox(*box.units, box.caption->text());
        followUnit(*box.units, box.list, *box.edit);
    }
}

std::vector<LineTab::UnitBox> LineTab::unitBoxes() const
{
    const Ui::LineTab& ui = *ui_;
    return {{ui.firstUnit, lengthUnits(), ui.firstEdit, ui.firstLabel},
            {ui.secondUnit, lengthUnits(), ui.secondEdit, ui.secondLabel},
            {ui.conductivityUnit, conductivityUnits(), ui.conductivityEdit, ui.conductivityLabel},
            {ui.roughnessUnit, roughnessUnits(), ui.roughnessEdit, ui.roughnessLabel},
            {ui.frequencyUnit, frequencyUnits(), ui.frequencyEdit, ui.frequencyLabel},
            {ui.lengthUnit, lengthUnits(), ui.lengthEdit, ui.lengthLabel},
            {ui.breakdownFieldUnit, fieldUnits(), ui.breakdownFieldEdit, ui.breakdownFieldLabel},
            {ui.bandUnit, frequencyUnits(), ui.bandFromEdit, ui.bandFromLabel},
            {ui.bandToUnit, frequencyUnits(), ui.bandToEdit, ui.bandToLabel}};
}

// A unit box named after its entry, "Частота f, единица", for a screen reader
// to tell a's from b's. On Linux Qt names a list by its current item ("мм")
// and gives its name through the label whose buddy it is: a label of the
// name, not shown, stands beside it.
void LineTab::nameUnitBox(QComboBox& units, const QString& entry)
{
    const QString name = entry + QString::fromUtf8(", единица");
    units.setAccessibleName(name);
    // Renamed, as the coaxial sizes are, the box keeps its one label.
    for (QLabel* named : units.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (named->buddy() == &units) {
            named->setText(name);
            return;
        }
    }
    auto* label = new QLabel(name, units.parentWidget());
    label->setBuddy(&units);
    label->hide();
}

// The coaxial line's sizes typed as radii or as diameters, as datasheets give them.
void LineTab::setUpSizes()
{
    Ui::LineTab& ui = *ui_;
    const bool coaxial = setup_.kind == LineKind::coaxial;
    ui.sizesLabel->setVisible(coaxial);
    ui.sizesList->setVisible(coaxial);
    ui.sizesLabel->setText(QString::fromUtf8("Размеры"));
    ui.sizesLabel->setBuddy(ui.sizesList);
    ui.sizesList->addItems({QString::fromUtf8("Радиусы"), QString::fromUtf8("Диаметры")});
    ui.sizesList->setAccessibleName(ui.sizesLabel->text());
    connect(ui.sizesList, &QComboBox::currentIndexChanged, this, &LineTab::switchSizes);
}

CoaxSizes LineTab::sizes() const
{
    const bool diameters = setup_.kind == LineKind::coaxial && ui_->sizesList->currentIndex() == 1;
    return diameters ? CoaxSizes::diameters : CoaxSizes::radii;
}

// The sizes shown become diameters (doubled) or radii (halved): the same line, once recomputed.
void LineTab::switchSizes(int index)
{
    const double factor = index == 1 ? 2 : 0.5;
    for (QLineEdit* edit : {ui_->firstEdit, ui_->secondEdit}) {
        const QSignalBlocker quiet(edit);
        edit->setText(text(scaledTypedText(edit->text().toStdString(), factor)));
    }
    captionSizes();
    recompute();
}

void LineTab::captionSizes()
{
    if (setup_.kind != LineKind::coaxial) return;
    Ui::LineTab& ui = *ui_;
    const auto caption = [this](Entry entry, QLabel& label, QLineEdit& edit, QComboBox& units) {
        const QString name = text(entryCaption(coaxSizeEntry(entry, sizes())));
        label.setText(name);
        edit.setAccessibleName(name);
        nameUnitBox(units, name);
    };
    caption(setup_.first, *ui.firstLabel, *ui.firstEdit, *ui.firstUnit);
    caption(*setup_.second, *ui.secondLabel, *ui.secondEdit, *ui.secondUnit);
}

// A unit changed converts the values shown, so that the line stays the same.
// The box keeps the unit its values are in, which a change without signals
// (a restore) leaves as it puts them.
void LineTab::followUnit(QComboBox& units, std::span<const Unit> list, QLineEdit& edit)
{
    units.setProperty(valuesUnit, units.currentIndex());
    connect(&units, &QComboBox::currentIndexChanged, this, [list, &units, &edit](int index) {
        const Unit& from = list[static_cast<std::size_t>(units.property(valuesUnit).toInt())];
        const Unit& to = list[static_cast<std::size_t>(index)];
        units.setProperty(valuesUnit, index);
        edit.setText(text(convertedTypedText(edit.text().toStdString(), from, to)));
    });
}

void LineTab::setUpResults()
{
    Ui::LineTab& ui = *ui_;
    // The values take the whole field, right-aligned, as wide as a long value
    // needs whatever they show now: the column neither jumps nor narrows.
    ui.resultsForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const int valueWidth = fontMetrics().horizontalAdvance(QString::fromUtf8("−0,000000·10⁻⁰⁰⁰"));
    for (const std::string& caption : resultCaptions(setup_.kind)) {
        auto* value = new QLabel(ui.resultsBox);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(valueWidth);
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        ui.resultsForm->addRow(text(caption), value);
        values_.push_back(
            std::make_unique<qtdisplay::NamedCaption>(*value, text(caption), qtdisplay::NamedCaption::Placed::byLayout));
    }
    ui.resultsBox->setFocusPolicy(Qt::StrongFocus);
    ui.resultsBox->setAccessibleName(ui.resultsBox->title());
    auto* copy = new QAction(QString::fromUtf8("Копировать"), ui.resultsBox);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui.resultsBox->addAction(copy);
    connect(copy, &QAction::triggered, this, &LineTab::copyResults);
    connect(ui.copyButton, &QPushButton::clicked, this, &LineTab::copyResults);
    qtdisplay::bindCommand(ui.saveButton, &QPushButton::clicked, this, [this] { saveSweep(); });
    ui.messageLabel->setStyleSheet(QStringLiteral("color: #c00000;"));
    ui.warningLabel->setStyleSheet(QStringLiteral("color: #8a5a00;"));
    // Room kept for a message of a few lines: the results do not move when one comes or goes.
    ui.messageLabel->setMinimumHeight(fontMetrics().lineSpacing() * 3);
    ui.warningLabel->setMinimumHeight(fontMetrics().lineSpacing() * 2);
    ui.readoutLabel->setMinimumHeight(fontMetrics().lineSpacing());
    showMessage(*ui.messageLabel, {});
    showMessage(*ui.warningLabel, {});

    ui.modesBox->setVisible(static_cast<bool>(setup_.modes));
    ui.modeCountLabel->setText(QString::fromUtf8("Показать типов волн"));
    ui.modeCountLabel->setBuddy(ui.modeCountBox);
    ui.modeCountBox->setRange(1, static_cast<int>(common::lines::rectangularModesAtMost));
    ui.modeCountBox->setValue(static_cast<int>(shownModes));
    ui.modeCountBox->setAccessibleName(ui.modeCountLabel->text());
    ui.modesView->setModel(&modes_);
    ui.modesView->setAccessibleName(ui.modesBox->title());
    ui.modesView->verticalHeader()->setVisible(false);
    // Rows of a line of text each, for the table's height to be known before it is filled.
    ui.modesView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.modesView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ui.modesView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rows the table shows unless asked for more in sight, wherever it stands, and no more:
    // the room under it is the charts'.
    const int frame = 2 * ui.modesView->frameWidth();
    ui.modesView->setFixedHeight(frame + ui.modesView->horizontalHeader()->sizeHint().height() +
                                 ui.modesView->verticalHeader()->defaultSectionSize() * static_cast<int>(shownModes));
}

void LineTab::connectChanges()
{
    for (const auto& [entry, edit] : edits_) connect(edit, &QLineEdit::textChanged, this, &LineTab::recompute);
    connect(ui_->fillingList, &QComboBox::currentIndexChanged, this, &LineTab::recompute);
    connect(ui_->metalList, &QComboBox::currentIndexChanged, this, &LineTab::recompute);
    connect(ui_->modeCountBox, &QSpinBox::valueChanged, this, &LineTab::recompute);
}

// The reading order: the entries column top to bottom, its synthesis, then the results and what shows the band.
void LineTab::orderTabs()
{
    Ui::LineTab& ui = *ui_;
    std::vector<QWidget*> order = {ui.sizesList,          ui.firstEdit,          ui.firstUnit,        ui.secondEdit,
                                   ui.secondUnit,         ui.fillingList,        ui.permittivityEdit, ui.lossTangentEdit,
                                   ui.metalList,          ui.conductivityEdit,   ui.conductivityUnit, ui.roughnessEdit,
                                   ui.roughnessUnit,      ui.frequencyEdit,      ui.frequencyUnit,    ui.lengthEdit,
                                   ui.lengthUnit,         ui.breakdownFieldEdit, ui.breakdownFieldUnit, ui.bandFromEdit,
                                   ui.bandUnit,           ui.bandToEdit,         ui.bandToUnit};
    for (QWidget* part : synthesis_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part->focusPolicy() & Qt::TabFocus) order.push_back(part);
    for (QWidget* part : std::initializer_list<QWidget*>{ui.resultsBox, ui.copyButton, ui.saveButton, ui.modeCountBox,
                                                          ui.modesView, ui.chartTabs})
        order.push_back(part);
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

std::vector<QComboBox*> LineTab::choiceBoxes() const
{
    std::vector<QComboBox*> boxes = {ui_->sizesList, ui_->fillingList, ui_->metalList};
    for (const UnitBox& box : unitBoxes()) boxes.push_back(box.units);
    return boxes;
}

void LineTab::keepEntries(QSettings& settings) const
{
    settings.beginGroup(setup_.settingsGroup);
    for (const QComboBox* box : choiceBoxes()) settings.setValue(box->objectName(), box->currentIndex());
    for (const auto& [entry, edit] : edits_) settings.setValue(edit->objectName(), edit->text());
    settings.setValue(ui_->modeCountBox->objectName(), ui_->modeCountBox->value());
    settings.setValue(ui_->chartTabs->objectName(), ui_->chartTabs->currentIndex());
    synthesis_->keep(settings);
    settings.endGroup();
}

// The units and the materials first, without a word: the units without
// converting, for the values kept are in them, and the materials' values
// shown as they are chosen. Then every text as it was, and one recompute.
void LineTab::restoreEntries(QSettings& settings)
{
    settings.beginGroup(setup_.settingsGroup);
    for (QComboBox* box : choiceBoxes()) {
        const QSignalBlocker quiet(box);
        // The band's upper edge was kept in the lower's unit before it had a box of its own.
        const QVariant unkept = box == ui_->bandToUnit ? settings.value(ui_->bandUnit->objectName(), box->currentIndex())
                                                       : QVariant(box->currentIndex());
        const int index = settings.value(box->objectName(), unkept).toInt();
        if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
        if (box->property(valuesUnit).isValid()) box->setProperty(valuesUnit, box->currentIndex());
    }
    showMaterials();
    captionSizes();
    for (const auto& [entry, edit] : edits_) {
        const QSignalBlocker quiet(edit);
        edit->setText(settings.value(edit->objectName(), edit->text()).toString());
    }
    {
        const QSignalBlocker quiet(ui_->modeCountBox);
        ui_->modeCountBox->setValue(settings.value(ui_->modeCountBox->objectName(), ui_->modeCountBox->value()).toInt());
    }
    ui_->chartTabs->setCurrentIndex(settings.value(ui_->chartTabs->objectName(), 0).toInt());
    synthesis_->restore(settings);
    settings.endGroup();
    // The results of the defaults were never the user's line: none stay if the line kept cannot be read.
    clearResults();
    recompute();
}

TabEntries LineTab::entries() const
{
    const Ui::LineTab& ui = *ui_;
    return {typed(*ui.firstEdit, unitOf(*ui.firstUnit, lengthUnits())),
            typed(*ui.secondEdit, unitOf(*ui.secondUnit, lengthUnits())),
            {static_cast<std::size_t>(ui.fillingList->currentIndex()), typed(*ui.permittivityEdit, fixedUnit(Entry::permittivity)),
             typed(*ui.lossTangentEdit, fixedUnit(Entry::lossTangent)), static_cast<std::size_t>(ui.metalList->currentIndex()),
             typed(*ui.conductivityEdit, unitOf(*ui.conductivityUnit, conductivityUnits())),
             typed(*ui.roughnessEdit, unitOf(*ui.roughnessUnit, roughnessUnits()))},
            {typed(*ui.frequencyEdit, unitOf(*ui.frequencyUnit, frequencyUnits())),
             typed(*ui.lengthEdit, unitOf(*ui.lengthUnit, lengthUnits())),
             typed(*ui.breakdownFieldEdit, unitOf(*ui.breakdownFieldUnit, fieldUnits())),
             typed(*ui.bandFromEdit, unitOf(*ui.bandUnit, frequencyUnits())),
             typed(*ui.bandToEdit, unitOf(*ui.bandToUnit, frequencyUnits()))},
            sizes()};
}

void LineTab::recompute()
{
    const TabEntries typedNow = entries();
    synthesis_->refresh(typedNow);
    bool resultsShown = false;
    try {
        const LineResults results = setup_.results(typedNow);
        if (setup_.modes) modes_.show(setup_.modes(typedNow, static_cast<std::size_t>(ui_->modeCountBox->value())));
        showResults(results);
        resultsShown = true;
        sweep_ = setup_.sweep(typedNow);
        charts_->show(*sweep_);
    } catch (const common::CommandError& error) {
        showFault(error, resultsShown);
        return;
    }
    markEntry(std::nullopt, {});
    showMessage(*ui_->messageLabel, {});
    ui_->chartTabs->setEnabled(true);
    ui_->saveButton->setEnabled(true);
}

void LineTab::showResults(const LineResults& results)
{
    const std::vector<std::string> values = resultValues(results);
    for (std::size_t i = 0; i < values.size(); ++i) values_[i]->setCaption(values[i]);
    showMessage(*ui_->warningLabel, text(operatingWarning(results)));
    ui_->resultsBox->setEnabled(true);
    ui_->modesView->setEnabled(true);
    ui_->copyButton->setEnabled(true);
    shown_ = results;
}

void LineTab::clearResults()
{
    for (const auto& value : values_) value->setCaption({});
    modes_.show({});
    showMessage(*ui_->warningLabel, {});
    shown_.reset();
}

// What cannot be worked out keeps the last of it, greyed: the results, or the charts alone for a bad band.
void LineTab::showFault(const common::CommandError& error, bool resultsShown)
{
    const auto* entryError = dynamic_cast<const EntryError*>(&error);
    const QString message = entryError != nullptr ? text(error.what())
                                                   : QString::fromUtf8("Расчёт невозможен: ") + text(error.what());
    markEntry(entryError != nullptr ? std::optional(entryError->entry()) : std::nullopt, message);
    showMessage(*ui_->messageLabel, message);
    if (!resultsShown) showMessage(*ui_->warningLabel, {});
    ui_->resultsBox->setEnabled(resultsShown);
    ui_->copyButton->setEnabled(resultsShown);
    ui_->modesView->setEnabled(resultsShown);
    ui_->chartTabs->setEnabled(false);
    ui_->saveButton->setEnabled(false);
}

// The entry in error is framed, and a screen reader hears why with it: Qt
// (6.4) has no state of an invalid entry to give it.
void LineTab::markEntry(std::optional<Entry> bad, const QString& message)
{
    for (const auto& [entry, edit] : edits_) {
        const bool marked = bad && coaxSizeEntry(entry, sizes()) == *bad;
        edit->setStyleSheet(marked ? QString::fromUtf8(badEntryFrame) : QString());
        edit->setAccessibleDescription(marked ? message : QString());
    }
}

void LineTab::applyGeometry(double first, std::optional<double> second)
{
    Ui::LineTab& ui = *ui_;
    // A synthesis gives radii: the coaxial tab's diameters are twice them.
    const double scale = sizes() == CoaxSizes::diameters ? 2 : 1;
    const auto put = [scale](QLineEdit& edit, const QComboBox& units, double value) {
        edit.setText(text(typedText(common::lines::inUnit(scale * value, *unitOf(units, lengthUnits()).si))));
    };
    put(*ui.firstEdit, *ui.firstUnit, first);
    if (second) put(*ui.secondEdit, *ui.secondUnit, *second);
}

// The inputs first, a line each with their text and unit, then the results:
// tab-separated, as a spreadsheet pastes them into columns.
QString LineTab::resultText() const
{
    if (!liveResults()) return {};
    const Ui::LineTab& ui = *ui_;
    QStringList lines = {setup_.title};
    const auto input = [&lines](const QLabel& caption, const QString& value, const QString& unit = {}) {
        lines << caption.text() + '\t' + value + (unit.isEmpty() ? QString() : '\t' + unit);
    };
    if (setup_.kind == LineKind::coaxial) input(*ui.sizesLabel, ui.sizesList->currentText());
    input(*ui.firstLabel, ui.firstEdit->text(), ui.firstUnit->currentText());
    if (setup_.second) input(*ui.secondLabel, ui.secondEdit->text(), ui.secondUnit->currentText());
    input(*ui.fillingLabel, ui.fillingList->currentText());
    input(*ui.permittivityLabel, ui.permittivityEdit->text());
    input(*ui.lossTangentLabel, ui.lossTangentEdit->text());
    input(*ui.metalLabel, ui.metalList->currentText());
    input(*ui.conductivityLabel, ui.conductivityEdit->text(), ui.conductivityUnit->currentText());
    input(*ui.roughnessLabel, ui.roughnessEdit->text(), ui.roughnessUnit->currentText());
    input(*ui.frequencyLabel, ui.frequencyEdit->text(), ui.frequencyUnit->currentText());
    input(*ui.lengthLabel, ui.lengthEdit->text(), ui.lengthUnit->currentText());
    input(*ui.breakdownFieldLabel, ui.breakdownFieldEdit->text(), ui.breakdownFieldUnit->currentText());
    lines << QString();
    const std::vector<std::string> captions = resultCaptions(shown_->kind);
    const std::vector<std::string> values = resultValues(*shown_);
    for (std::size_t i = 0; i < captions.size(); ++i) lines << text(captions[i]) + '\t' + text(values[i]);
    if (!ui.warningLabel->text().isEmpty()) lines << ui.warningLabel->text();
    return lines.join('\n') + '\n';
}

// Greyed results are of a line the entries no longer give: nothing to copy.
bool LineTab::liveResults() const { return shown_ && ui_->resultsBox->isEnabled(); }

void LineTab::copyResults() const
{
    if (liveResults()) QApplication::clipboard()->setText(resultText());
}

void LineTab::saveSweep()
{
    static const qtdisplay::FileKind kinds[] = {{QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")},
                                                {QStringLiteral("JSON (*.json)"), QStringLiteral("json")},
                                                {QStringLiteral("Touchstone (*.s2p)"), QStringLiteral("s2p")}};
    if (!sweep_) return;
    const auto target = qtdisplay::askSaveTarget(window(), QString::fromUtf8("Сохранить расчёт по полосе"),
                                                 setup_.title, kinds);
    if (!target) return;
    std::string contents;
    switch (target->kind) {
    case 0: contents = sweepCsv(*sweep_, common::decimalSeparator()); break;
    case 1: contents = sweepJson(*sweep_); break;
    default: contents = sectionTouchstone(*sweep_, setup_.title.toStdString()); break;
    }
    qtdisplay::writeFile(target->path, QByteArray::fromStdString(contents));
    qtdisplay::rememberSaveFolder(target->path);
}

} // namespace linecalc
