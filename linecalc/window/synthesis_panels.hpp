#pragma once

#include "linecalc/window/tab_setups.hpp"

#include <QWidget>

#include <functional>
#include <optional>

class QSettings;

namespace linecalc {

// A tab's "Синтез": it works out dimensions from the tab's entries at every
// change of them (and of its own), and its "Применить" puts them into the
// tab's geometry, SI values, the second where the line has one.
class SynthesisPanel : public QWidget {
public:
    using Apply = SynthesisApply;

    explicit SynthesisPanel(Apply apply) : apply_(std::move(apply)) {}
    void refresh(const TabEntries& entries);

    // What the user typed or chose in the panel, in the tab's group of the
    // program's settings; none where the panel has only the tab's entries.
    virtual void keep(QSettings&) const {}
    virtual void restore(QSettings&) {}

protected:
    // Shows what the entries give; throws EntryError for what they cannot.
    virtual void show(const TabEntries& entries) = 0;
    virtual void showFault(const QString& message, std::optional<Entry> entry) = 0;
    void apply(double first, std::optional<double> second = std::nullopt) const { apply_(first, second); }
    void refreshAgain() { refresh(entries_); }

private:
    Apply apply_;
    TabEntries entries_;
};

// The coaxial line: the other radius for a typed Z0, and the two ready choices.
SynthesisPanel* coaxSynthesis(SynthesisApply apply);
// The rectangular guide: the standard sizes that carry the band in TE10 alone.
SynthesisPanel* standardGuideSynthesis(SynthesisApply apply);
// The circular guide: the radii that carry the band in TE11 alone.
SynthesisPanel* radiusSynthesis(SynthesisApply apply);

} // namespace linecalc
