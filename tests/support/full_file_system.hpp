#pragma once

// A small file system of its own, filled up to a number of free bytes, as a
// user's full temporary folder is: the tests see what a full disk does to a
// save, without filling the machine's.

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <string>

namespace testsupport {

class FullFileSystem {
public:
    // Mounts a 64 KiB tmpfs and fills it until no more than `freeBytes` are
    // left. Mounting needs the right to do so; without it, or should the
    // filling fail, reasonNotMade() says why.
    explicit FullFileSystem(std::size_t freeBytes = 0);
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Empty when the full file system is there.
    const std::string& reasonNotMade() const { return reasonNotMade_; }
    QString path() const { return mountPoint_.path(); }

private:
    void fill(std::size_t freeBytes);

    QTemporaryDir mountPoint_;
    bool mounted_ = false;
    std::string reasonNotMade_;
};

} // namespace testsupport
