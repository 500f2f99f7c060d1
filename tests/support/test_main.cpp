// The main of every unit-test program: the engine's log stays off the console (a test that reads
// the log points it at a file of its own), then every test runs.

#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::SetLogQuiet(true);
  return RUN_ALL_TESTS();
}
