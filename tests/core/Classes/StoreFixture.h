#pragma once

#include <gtest/gtest.h>

#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace shelltest {

/// A check with a writable folder and a settings store of its own.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

    support::TempDir dir;
};

}  // namespace shelltest
