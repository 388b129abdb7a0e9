#pragma once
// The one place the OpenGL function loader is included.
#include <epoxy/gl.h>
