#pragma once

// Window tests run with a Russian locale in the environment, by a ctest run of
// their own: the regional settings give the decimal comma.

#include "common/decimal_separator.hpp"
#include "qtdisplay/regional_settings.hpp"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

// A window test's fixture with the settings read at the start, and the full
// stop put back after. A skip says the locale did not take.
template <typename WindowTest>
class RussianLocale : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (QLocale::system().decimalPoint() != ",") GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8";
        qtdisplay::readRegionalSettings();
    }

    void TearDown() override
    {
        common::setDecimalSeparator('.');
        WindowTest::TearDown();
    }
};

// The window reads the separator again when the system announces a change.
inline ::testing::AssertionResult readsTheSeparatorAgainOnALocaleChange(QWidget& window)
{
    common::setDecimalSeparator('.');
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&window, &change);
    if (common::decimalSeparator() == ',') return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the separator is '" << common::decimalSeparator() << "' after the change";
}

} // namespace testsupport
