#include "common/system_reason.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <string_view>

namespace common {

namespace {

// As glibc's Russian messages word them, so that a reason reads the same
// whether or not the machine has them.
struct OwnReason {
    int errorNumber;
    std::string_view text;
};

constexpr OwnReason ownReasons[] = {
    {ENOSPC, "На устройстве не осталось свободного места"},
    {EDQUOT, "Превышена дисковая квота"},
    {EACCES, "Отказано в доступе"},
    {EPERM, "Операция не позволена"},
    {EROFS, "Файловая система доступна только для чтения"},
    {EFBIG, "Файл слишком велик"},
    {ENOENT, "Нет такого файла или каталога"},
    {ENOTDIR, "Это не каталог"},
    {EISDIR, "Это каталог"},
    {ENAMETOOLONG, "Слишком длинное имя файла"},
    {ELOOP, "Слишком много уровней символьных ссылок"},
    {EIO, "Ошибка ввода/вывода"},
    {EPIPE, "Обрыв канала"},
    {ENXIO, "Нет такого устройства или адреса"},
};

// In UTF-8 every Cyrillic letter begins with one of these bytes.
bool isRussian(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

// A category of the program's locale switched for one reading and put back
// at once. newlocale would spare the switch, but glibc's loses a little
// memory whenever LOCPATH is set. The numbers' category is never switched,
// so that nothing else reads or writes a number in another locale meanwhile.
class SwitchedCategory {
public:
    SwitchedCategory(int category, const char* name) : category_(category), program_(std::setlocale(category, nullptr))
    {
        switched_ = std::setlocale(category, name) != nullptr;
    }
    ~SwitchedCategory() { std::setlocale(category_, program_.c_str()); }
    SwitchedCategory(const SwitchedCategory&) = delete;
    SwitchedCategory& operator=(const SwitchedCategory&) = delete;

    bool switched() const { return switched_; }

private:
    int category_;
    std::string program_;
    bool switched_;
};

} // namespace

std::optional<std::string> cLibraryRussian(int errorNumber)
{
    // The messages' language, and the characters they are given in.
    const SwitchedCategory messages(LC_MESSAGES, "ru_RU.UTF-8");
    const SwitchedCategory characters(LC_CTYPE, "ru_RU.UTF-8");
    if (!messages.switched() || !characters.switched()) return std::nullopt;
    std::string text = std::strerror(errorNumber);
    if (!isRussian(text)) return std::nullopt;
    return text;
}

std::string russianReason(int errorNumber, const std::optional<std::string>& cLibraryRussian)
{
    if (cLibraryRussian) return *cLibraryRussian;
    const auto own = std::find_if(std::begin(ownReasons), std::end(ownReasons),
                                  [errorNumber](const OwnReason& reason) { return reason.errorNumber == errorNumber; });
    if (own != std::end(ownReasons)) return std::string(own->text);
    return std::strerror(errorNumber);
}

std::string systemReason(int errorNumber) { return russianReason(errorNumber, cLibraryRussian(errorNumber)); }

} // namespace common
