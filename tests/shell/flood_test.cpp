// A flood of random keys through the scripted path of the whole program.
#include <gtest/gtest.h>

#include "support/key_flood.h"
#include "support/scripted.h"

namespace vestral {
namespace {

TEST(Flood, RandomKeysThroughEveryScreenEndWithTheExitChoice) {
  const testing::ScriptedRun run = testing::RunScripted(testing::KeyFlood(100000, 20261222));
  EXPECT_EQ(run.status, 0);
  testing::ExpectTheFloodRanThrough(run.out);
}

}  // namespace
}  // namespace vestral
