#pragma once

// How a run of the runner ended.
enum class ExitCode {
    Ok = 0,
    SceneNotLoaded = 1,
    BadInput = 2,
    StepFailed = 3,
    ExpectationFailed = 4,
};
