#pragma once

// Checks a window as a screen reader meets it: every entry field, list and
// chart found in the window's accessibility tree, and the caption spoken for it.

#include <gtest/gtest.h>

#include <map>
#include <string>

class QWidget;

namespace testsupport {

// Controls by object name; a part Qt creates without one by its owner's name
// and its class, as "ComboBox1/QLineEdit".
using Captions = std::map<std::string, std::string>;

// Succeeds when the window's entry fields, lists and charts are exactly the
// listed controls, each spoken with its listed caption; else names every
// control unlisted, missing from the tree, met twice or spoken otherwise.
::testing::AssertionResult spokenAsCaptioned(QWidget& window, const Captions& captions);

} // namespace testsupport
