#include "qtdisplay/qt_translations.hpp"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// The texts of a menu's items, separators left out.
QStringList itemsOf(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) items << action->text().section('\t', 0, 0);
    return items;
}

// Qt's translations are installed as the programs install them (the tests'
// main does it); the expected texts are those of Qt's Russian translators.
TEST(QtTranslationsTest, TheContextMenusOfEntriesAndListsReadInRussian)
{
    const QStringList russian = {u"&Отменить действие"_s, u"&Повторить действие"_s, u"&Вырезать"_s,
                                 u"&Копировать"_s, u"В&ставить"_s, u"Удалить"_s, u"Выделить всё"_s};
    QLineEdit entry(u"0.03"_s);
    EXPECT_EQ(itemsOf(*std::unique_ptr<QMenu>(entry.createStandardContextMenu())), russian);
    QPlainTextEdit list(u"1E10"_s);
    EXPECT_EQ(itemsOf(*std::unique_ptr<QMenu>(list.createStandardContextMenu())), russian);
}

TEST(QtTranslationsTest, AQuestionsButtonsReadInRussian)
{
    QMessageBox box(QMessageBox::Question, u"t"_s, u"?"_s, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), u"&Да"_s);
    EXPECT_EQ(box.button(QMessageBox::No)->text(), u"&Нет"_s);
}

TEST(QtTranslationsTest, WithoutTheFilesNothingIsInstalledAndQtGoesOn)
{
    const QTemporaryDir empty;
    EXPECT_FALSE(qtdisplay::installQtTranslations(empty.path()));
    // What was installed before stays.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), u"Выделить всё"_s);
}

} // namespace
