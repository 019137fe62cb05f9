#pragma once

namespace vex {

// Sheet units to device pixels. A sheet is 1000 units wide and 1900 high
// whatever the target's shape; x(u) = Trunc((W / 1000) × u) and
// y(v) = Trunc((H / 1900) × v), quotient first, in extended precision, so
// that e.g. W = 8 maps 500 to 3. Results below 0 become 0; above W (H)
// they become W (H) unless the upper limit is off.
class SheetScale {
public:
    enum class Limits { Both, LowerOnly };

    SheetScale(int width, int height, Limits limits = Limits::Both)
        : width_(width), height_(height), limits_(limits) {}

    int x(int u) const;
    int y(int v) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int convert(int extent, long double units, int value) const;

    int width_;
    int height_;
    Limits limits_;
};

}  // namespace vex
