/*
 * Walks a window's accessibility tree and compares what would be spoken with a list of expected
 * captions. collect goes down from the window and gathers pairs of key and caption, and
 * spokenAsCaptioned then checks them in both directions: found but not listed, and listed but not
 * found. The faults are gathered into one message, so a single run shows them all.
 */
#include "spoken_captions.hpp"

#include <QAccessible>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

using Spoken = std::vector<std::pair<std::string, std::string>>;

bool isCaptionedKind(const QObject& object)
{
    // Matching by class name includes derived classes and needs none of their headers.
    for (const char* kind : {"QLineEdit", "QPlainTextEdit", "QTextEdit", "qtdisplay::LineList", "QComboBox", "QCustomPlot"})
        if (object.inherits(kind)) return true;
    return false;
}

// On Linux Qt names a combo box by its current text and hands the caption to
// the screen reader as the box's label.
std::string captionOf(QAccessibleInterface& node)
{
    if (!node.object()->inherits("QComboBox")) return node.text(QAccessible::Name).toStdString();
    const auto labels = node.relations(QAccessible::Label);
    return labels.isEmpty() ? std::string() : labels.first().first->text(QAccessible::Name).toStdString();
}

// Unnamed objects add their class to the owner's key, level by level: a QLineEdit in an unnamed
// QWidget of Form1 becomes Form1/QWidget/QLineEdit.
std::string keyOf(const QObject& object, const std::string& ownerKey)
{
    if (!object.objectName().isEmpty()) return object.objectName().toStdString();
    return ownerKey + "/" + object.metaObject()->className();
}

void collect(QAccessibleInterface& node, const std::string& ownerKey, Spoken& spoken)
{
    const QObject* object = node.object();
    // A node without an object behind it is not recorded, but its children are still visited under
    // the key of the nearest owner.
    const std::string key = object ? keyOf(*object, ownerKey) : ownerKey;
    if (object && isCaptionedKind(*object)) spoken.emplace_back(key, captionOf(node));
    for (int i = 0; i < node.childCount(); ++i)
        if (QAccessibleInterface* child = node.child(i)) collect(*child, key, spoken);
}

} // namespace

::testing::AssertionResult spokenAsCaptioned(QWidget& window, const Captions& captions)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    if (!root) return ::testing::AssertionFailure() << "the window has no accessible interface";
    Spoken spoken;
    collect(*root, window.objectName().toStdString(), spoken);

    std::string faults;
    std::set<std::string> met;
    for (const auto& [control, caption] : spoken) {
        const auto listed = captions.find(control);
        // The order of the cases matters: only a listed control enters `met`, and its caption is
        // compared at the first meeting alone.
        if (listed == captions.end())
            faults += "\n" + control + " is not listed; spoken as '" + caption + "'";
        else if (!met.insert(control).second)
            faults += "\n" + control + " is met twice";
        else if (caption != listed->second)
            faults += "\n" + control + " is spoken as '" + caption + "', captioned '" + listed->second + "'";
    }
    // Whatever was listed but never entered `met` was not reached by the walk.
    for (const auto& [control, caption] : captions)
        if (!met.contains(control)) faults += "\n" + control + " is not in the accessibility tree";
    if (faults.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "in " << window.objectName().toStdString() << ":" << faults;
}

} // namespace testsupport
