#include "linecalc/window/synthesis_panels.hpp"

#include "linecalc/calc/synthesis.hpp"
#include "linecalc/calc/units.hpp"
#include "linecalc/window/spoken_labels.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace linecalc {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QLabel* faultLabel(QWidget& panel)
{
    auto* label = new QLabel(&panel);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    // Room for a message of three lines, kept: nothing moves when one comes, and none is cut.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 3);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}


QPushButton* applyButton(QWidget& panel, const QString& what)
{
    auto* button = new QPushButton(QString::fromUtf8("Применить"), &panel);
    // The caption is the same on each of these buttons, so the accessible name adds what is
    // applied; a screen reader could not tell the coaxial panel's buttons apart otherwise.
    button->setAccessibleName(QString::fromUtf8("Применить: ") + what);
    return button;
}

class CoaxPanel : public SynthesisPanel {
public:
    explicit CoaxPanel(Apply applied) : SynthesisPanel(std::move(applied))
    {
        auto* form = new QFormLayout;
        impedance_->setObjectName(QStringLiteral("impedanceEdit"));
        found_->setObjectName(QStringLiteral("foundList"));
        impedance_->setText(QStringLiteral("50"));
        impedance_->setAccessibleName(QString::fromUtf8("Заданное волновое сопротивление Z0, Ом"));
        form->addRow(QString::fromUtf8("Z0, Ом"), impedance_);
        found_->addItems({QString::fromUtf8("b при заданном a"), QString::fromUtf8("a при заданном b")});
        found_->setAccessibleName(QString::fromUtf8("Найти"));
        form->addRow(QString::fromUtf8("Найти"), found_);
        auto* choices = new QGridLayout;
        for (std::size_t i = 0; i < choiceLabels_.size(); ++i) {
            choiceLabels_[i] = new QLabel(this);
            choiceLabels_[i]->setWordWrap(true);
            QPushButton* button = applyButton(*this, QString::fromUtf8(coaxChoiceNames[i]));
            choices->addWidget(choiceLabels_[i], static_cast<int>(i), 0);
            choices->addWidget(button, static_cast<int>(i), 1);
            connect(button, &QPushButton::clicked, this, [this, i] {
                if (i < choices_.size()) apply(choices_[i].innerRadius, choices_[i].outerRadius);
            });
        }
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(form);
        layout->addLayout(choices);
        layout->addWidget(fault_);
        connect(impedance_, &QLineEdit::textChanged, this, [this] { refreshAgain(); });
        connect(found_, &QComboBox::currentIndexChanged, this, [this] { refreshAgain(); });
    }

protected:
    void show(const TabEntries& entries) override
    {
        impedance_->setStyleSheet({});
        impedance_->setAccessibleDescription({});
        const bool diameters = entries.sizes == CoaxSizes::diameters;
        found_->setItemText(0, QString::fromUtf8(diameters ? "D при заданном d" : "b при заданном a"));
        found_->setItemText(1, QString::fromUtf8(diameters ? "d при заданном D" : "a при заданном b"));
        choices_ = coaxSynthesis({entries.first, entries.second, entries.material, entries.operation, entries.sizes},
                                 {impedance_->text().toStdString(), &fixedUnit(Entry::impedance)}, found_->currentIndex() == 1);
        for (std::size_t i = 0; i < choices_.size(); ++i)
            choiceLabels_[i]->setText(text(choices_[i].name + ": " + choiceText(choices_[i])));
        showMessage(*fault_, {});
        setChoicesEnabled(true);
    }

    void keep(QSettings& settings) const override
    {
        settings.setValue(impedance_->objectName(), impedance_->text());
        settings.setValue(found_->objectName(), found_->currentIndex());
    }

    // The tab's recompute follows, which refreshes the panel too.
    void restore(QSettings& settings) override
    {
        const QSignalBlocker quietImpedance(impedance_);
        const QSignalBlocker quietFound(found_);
        impedance_->setText(settings.value(impedance_->objectName(), impedance_->text()).toString());
        const int found = settings.value(found_->objectName(), found_->currentIndex()).toInt();
        if (found >= 0 && found < found_->count()) found_->setCurrentIndex(found);
    }

    void showFault(const QString& message, std::optional<Entry> entry) override
    {
        choices_.clear();
        showMessage(*fault_, message);
        impedance_->setAccessibleDescription(entry == Entry::impedance ? message : QString());
        impedance_->setStyleSheet(entry == Entry::impedance ? QStringLiteral("QLineEdit { border: 2px solid #c00000; }")
                                                            : QString());
        setChoicesEnabled(false);
    }

private:
    void setChoicesEnabled(bool enabled)
    {
        for (QLabel* label : choiceLabels_) label->setEnabled(enabled);
    }

    // These initialisers run after the base class is constructed and before the constructor's
    // body, so this can already be a parent and the body finds the widgets made.
    QLineEdit* impedance_ = new QLineEdit(this);
    QComboBox* found_ = new QComboBox(this);
    std::array<QLabel*, coaxChoiceNames.size()> choiceLabels_{};
    QLabel* fault_ = faultLabel(*this);
    std::vector<CoaxChoice> choices_;
};

class StandardGuidePanel : public SynthesisPanel {
public:
    explicit StandardGuidePanel(Apply applied) : SynthesisPanel(std::move(applied))
    {
        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(QString::fromUtf8("Стандартные сечения для полосы"), this);
        caption->setBuddy(list_);
        list_->setAccessibleName(caption->text());
        detail_->setWordWrap(true); // the room at both ends would widen the tab past the window
        QPushButton* button = applyButton(*this, caption->text());
        layout->addWidget(caption, 0, 0, 1, 2);
        layout->addWidget(list_, 1, 0);
        layout->addWidget(button, 1, 1);
        // The detail keeps its line when the list is emptied: nothing under it moves.
        detail_->setMinimumHeight(detail_->fontMetrics().lineSpacing() * 3); // its lines kept when it is cleared
        layout->addWidget(detail_, 2, 0, 1, 2);
        layout->addWidget(fault_, 3, 0, 1, 2);
        layout->setColumnStretch(0, 1);
        // The list names the sizes; their walls and band show under it.
        connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) {
            showNamed(*detail_, QString::fromUtf8("Выбранное сечение"),
                      index < 0 ? QString() : text(choices_[static_cast<std::size_t>(index)].detail));
        });
        connect(button, &QPushButton::clicked, this, [this] {
            const int index = list_->currentIndex();
            if (index >= 0) apply(choices_[index].broadWall, choices_[index].narrowWall);
        });
    }

protected:
    void show(const TabEntries& entries) override
    {
        const RectEntries rect{entries.first, entries.second, entries.material, entries.operation};
        choices_ = standardGuides(rect);
        list_->clear();
        for (const StandardChoice& choice : choices_) list_->addItem(text(choice.name));
        showMessage(*fault_, choices_.empty() ? text(noStandardGuideText(rect)) : QString());
    }

    // The band is the tab's, which marks it.
    void showFault(const QString& message, std::optional<Entry>) override
    {
        choices_.clear();
        list_->clear();
        showMessage(*fault_, message);
    }

private:
    QComboBox* list_ = new QComboBox(this);
    QLabel* detail_ = new QLabel(this);
    QLabel* fault_ = faultLabel(*this);
    std::vector<StandardChoice> choices_;
};

class RadiusPanel : public SynthesisPanel {
public:
    explicit RadiusPanel(Apply applied) : SynthesisPanel(std::move(applied))
    {
        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The margins stand apart, never cleared, so that the answer is one short line that moves nothing.
        auto* margins = new QLabel(QString::fromUtf8("Для полосы одной волной TE11 (") + text(radiusMarginsText()) +
                                       QStringLiteral("):"),
                                   this);
        margins->setWordWrap(true);
        range_->setMinimumHeight(range_->fontMetrics().lineSpacing());
        QPushButton* button = applyButton(*this, rangeName());
        layout->addWidget(margins, 0, 0, 1, 2);
        layout->addWidget(range_, 1, 0);
        layout->addWidget(button, 1, 1);
        layout->addWidget(fault_, 2, 0, 1, 2);
        layout->setColumnStretch(0, 1);
        // The middle of the range leaves the same room to both of its ends.
        connect(button, &QPushButton::clicked, this, [this] {
            if (choice_) apply((choice_->smallest + choice_->largest) / 2);
        });
    }

protected:
    void show(const TabEntries& entries) override
    {
        choice_ = singleModeRadii({entries.first, entries.material, entries.operation});
        showNamed(*range_, rangeName(), text(choiceText(*choice_)));
        showMessage(*fault_, {});
    }

    void showFault(const QString& message, std::optional<Entry>) override
    {
        choice_.reset();
        showNamed(*range_, rangeName(), {});
        showMessage(*fault_, message);
    }

private:
    static QString rangeName()
    {
        return QString::fromUtf8("Радиусы для полосы одной волной TE11 (") + text(radiusMarginsText()) +
               QStringLiteral(")");
    }

    QLabel* range_ = new QLabel(this);
    QLabel* fault_ = faultLabel(*this);
    std::optional<RadiusChoice> choice_;
};

} // namespace

// The entries are stored before the calculation, so refreshAgain works with the latest ones even
// after a fault. An EntryError passes on the entry to mark, a CommandError has the message alone,
// and an exception of another type goes through to the caller.
void SynthesisPanel::refresh(const TabEntries& entries)
{
    entries_ = entries;
    try {
        show(entries);
    } catch (const EntryError& error) {
        showFault(QString::fromUtf8(error.what()), error.entry());
    } catch (const common::CommandError& error) {
        showFault(QString::fromUtf8(error.what()), std::nullopt);
    }
}

// The panels are made without a parent, so the caller has to give them one, for instance by
// putting them into a layout.
SynthesisPanel* coaxSynthesis(SynthesisPanel::Apply apply) { return new CoaxPanel(std::move(apply)); }
SynthesisPanel* standardGuideSynthesis(SynthesisPanel::Apply apply) { return new StandardGuidePanel(std::move(apply)); }
SynthesisPanel* radiusSynthesis(SynthesisPanel::Apply apply) { return new RadiusPanel(std::move(apply)); }

} // namespace linecalc
