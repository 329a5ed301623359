// Sees each file the process removes just before it goes, so a test can check what a
// temporary file was like for as long as it existed.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <vector>

struct RemovedFile {
    QString path;
    mode_t mode; // permission bits at the moment of removal
};

// Records removals of files inside one folder while it lives; one watch at a time.
class RemovalWatch {
public:
    explicit RemovalWatch(const QString& folder);
    ~RemovalWatch();
    RemovalWatch(const RemovalWatch&) = delete;
    RemovalWatch& operator=(const RemovalWatch&) = delete;

    std::vector<RemovedFile> removed() const;
};

// Success when at least one file was removed and every one was readable by its owner only.
testing::AssertionResult allOwnerOnly(const std::vector<RemovedFile>& removed);
