#pragma once

// The phase of a museum visitor's visit.
enum class CustomerState { WalkToMuseum = 0, InMuseum = 1, WalkBackToSpawn = 2 };
