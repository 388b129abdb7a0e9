/*
 * Registers the game's types before the tests run and adds a listener that gtest then owns.
 */
#include "game/RegisterAllTypes.h"
#include "support/CleanWorld.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RegisterAllTypes();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new support::CleanWorld());
    return RUN_ALL_TESTS();
}
