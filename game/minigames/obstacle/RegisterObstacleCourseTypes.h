#pragma once

// Adds the obstacle course types to the content registry.
void RegisterObstacleCourseTypes();
