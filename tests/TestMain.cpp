#include "game/RegisterAllTypes.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    RegisterAllTypes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
