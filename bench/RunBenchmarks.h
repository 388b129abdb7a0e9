#pragma once
#include "game/RegisterAllTypes.h"

#include <benchmark/benchmark.h>

// Registers every type and runs the benchmarks the command line selects; false on an unknown argument.
inline bool RunBenchmarks(int argc, char** argv)
{
    RegisterAllTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}
