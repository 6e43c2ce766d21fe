#include "support/full_file_system.hpp"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

FullFileSystem::FullFileSystem(std::size_t freeBytes)
{
    if (!mountPoint_.isValid()) {
        reasonNotMade_ = "no folder to mount on: " + mountPoint_.errorString().toStdString();
        return;
    }
    const QByteArray where = QFile::encodeName(path());
    if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
        reasonNotMade_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
    fill(freeBytes);
}

FullFileSystem::~FullFileSystem()
{
    // Detached, so that a file a failed test left open does not keep it.
    if (mounted_) umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

// Writes a file in pieces as large as what is left above the free bytes,
// until the system refuses or the free bytes are all that is left.
void FullFileSystem::fill(std::size_t freeBytes)
{
    const QByteArray filler = QFile::encodeName(path() + "/filler");
    const int file = open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (file < 0) {
        reasonNotMade_ = std::string("cannot make the filler: ") + std::strerror(errno);
        return;
    }
    const std::vector<char> page(4096, 'x');
    for (;;) {
        struct statvfs space {};
        if (fstatvfs(file, &space) != 0) break;
        const std::size_t left = std::size_t(space.f_bavail) * space.f_frsize;
        if (left <= freeBytes) break;
        const std::size_t piece = std::min(page.size(), left - freeBytes);
        if (write(file, page.data(), piece) <= 0) break;
    }
    close(file);
    struct statvfs space {};
    if (statvfs(QFile::encodeName(path()).constData(), &space) != 0 ||
        std::size_t(space.f_bavail) * space.f_frsize > freeBytes)
        reasonNotMade_ = "the tmpfs would not fill";
}

} // namespace testsupport
