// Files and folders for the module tests.
#pragma once

#include <csignal>
#include <cstdint>
#include <set>
#include <string>
#include <sys/resource.h>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A fresh folder, removed with its content at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Full path of a file in the folder.
    std::string file(const std::string& name) const;

    // Names of everything in the folder, hidden files included.
    std::set<std::string> names() const;

private:
    std::string m_path;
};

// A disk that fills up, for this process and while this lives: no file it writes grows past
// `bytes`, the write that would pass that fails midway (EFBIG where a full disk says ENOSPC),
// and the signal that would stop the process meanwhile is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved = {};
    void (*m_savedHandler)(int);
};

void writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);
bool exists(const std::string& path);
