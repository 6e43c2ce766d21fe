# Runs a window test executable's RussianLocaleTest cases on their own, with a
# Russian locale (decimal comma) in the environment, and its other cases as
# usual. A skip in the locale run means the locale did not take: it fails.
function(add_window_tests_with_russian_locale_run target)
    gtest_discover_tests(${target} TEST_FILTER "-RussianLocaleTest.*")
    add_test(NAME ${target}_russian_locale
             COMMAND ${target} --gtest_filter=RussianLocaleTest.*)
    set_tests_properties(${target}_russian_locale PROPERTIES
                         ENVIRONMENT "LC_ALL=ru_RU.UTF-8;LOCPATH=${TEST_LOCALE_DIR}"
                         FIXTURES_REQUIRED russian_locale
                         FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
