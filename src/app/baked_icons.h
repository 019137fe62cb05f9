#pragma once

namespace vex::baked_icons {

// One picture drawn at one size at build time (tools/bake_icons): a square
// of premultiplied ARGB32 values, row by row.
struct Picture {
    const char* name;
    int size;
    const unsigned int* pixels;
};

// Every picture at every size it was drawn at, in the order drawn.
extern const Picture pictures[];
extern const int pictureCount;

}  // namespace vex::baked_icons
