#include "LinearLight.h"

#include <algorithm>
#include <cmath>

namespace colour {

double linearFromEncoded(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double encodedFromLinear(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

double linearFromComponent(int component)
{
    return linearFromEncoded(component / 255.0);
}

int componentFromLinear(double linear)
{
    return static_cast<int>(std::floor(encodedFromLinear(std::clamp(linear, 0.0, 1.0)) * 255.0 + 0.5));
}

LinearRgb linearFromComponents(Components color)
{
    return {linearFromComponent(color.red), linearFromComponent(color.green), linearFromComponent(color.blue)};
}

EncodedRgb encodedFromComponents(Components color)
{
    return {color.red / 255.0, color.green / 255.0, color.blue / 255.0};
}

EncodedRgb encodedFromLinearRgb(const LinearRgb& linear)
{
    return {encodedFromLinear(linear.red), encodedFromLinear(linear.green), encodedFromLinear(linear.blue)};
}

} // namespace colour
