// A failed save's reason reads in Russian on every machine, the same words
// whether or not the system has its own Russian messages.

#include "common/system_reason.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace {

struct Reason {
    int errorNumber;
    const char* name;
    const char* russian; // glibc's ru.po (libc-l10n), as strerror_l words it in ru_RU.UTF-8
};

void PrintTo(const Reason& reason, std::ostream* out) { *out << reason.name; }

const Reason writingReasons[] = {
    {ENOSPC, "ENOSPC", "На устройстве не осталось свободного места"},
    {EDQUOT, "EDQUOT", "Превышена дисковая квота"},
    {EACCES, "EACCES", "Отказано в доступе"},
    {EPERM, "EPERM", "Операция не позволена"},
    {EROFS, "EROFS", "Файловая система доступна только для чтения"},
    {EFBIG, "EFBIG", "Файл слишком велик"},
    {ENOENT, "ENOENT", "Нет такого файла или каталога"},
    {ENOTDIR, "ENOTDIR", "Это не каталог"},
    {EISDIR, "EISDIR", "Это каталог"},
    {ENAMETOOLONG, "ENAMETOOLONG", "Слишком длинное имя файла"},
    {ELOOP, "ELOOP", "Слишком много уровней символьных ссылок"},
    {EIO, "EIO", "Ошибка ввода/вывода"},
    {EPIPE, "EPIPE", "Обрыв канала"},
    {ENXIO, "ENXIO", "Нет такого устройства или адреса"},
};

class WritingReasonTest : public testing::TestWithParam<Reason> {};

TEST_P(WritingReasonTest, WithoutTheSystemsRussianTheProgramWordsItAsTheSystemWould)
{
    EXPECT_EQ(common::russianReason(GetParam().errorNumber, std::nullopt), GetParam().russian);
}

// The tests' own Russian locale is there (LOCPATH), with the C library's messages.
TEST_P(WritingReasonTest, TheSystemsRussianIsTakenWhereItIsThere)
{
    EXPECT_EQ(common::cLibraryRussian(GetParam().errorNumber), GetParam().russian);
    EXPECT_EQ(common::systemReason(GetParam().errorNumber), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(Errors, WritingReasonTest, testing::ValuesIn(writingReasons),
                         [](const auto& info) { return std::string(info.param.name); });

// Run apart, where no locale but the built-in ones can be found: a fresh
// system without ru_RU.
class WritingReasonWithoutRussianLocaleTest : public WritingReasonTest {};

TEST_P(WritingReasonWithoutRussianLocaleTest, TheProgramsOwnRussianIsTaken)
{
    EXPECT_EQ(common::cLibraryRussian(GetParam().errorNumber), std::nullopt);
    EXPECT_EQ(common::systemReason(GetParam().errorNumber), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(Errors, WritingReasonWithoutRussianLocaleTest, testing::ValuesIn(writingReasons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemReasonTest, TheSystemsRussianComesBeforeTheProgramsOwn)
{
    EXPECT_EQ(common::russianReason(ENOSPC, "Диск заполнен"), "Диск заполнен");
}

// A reason no save meets keeps the system's words, whatever language they are in.
TEST(SystemReasonTest, AnyOtherReasonIsTheSystemsWithoutRussian)
{
    EXPECT_EQ(common::russianReason(ENOTSOCK, std::nullopt), std::strerror(ENOTSOCK));
}

} // namespace
