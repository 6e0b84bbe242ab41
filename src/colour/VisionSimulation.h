#pragma once

#include "colour/ColorRules.h"
#include "colour/LinearLight.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// How a colour looks to a reader with a colour-vision deficiency.
namespace colour {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// A reader: a vision and how strong its deficiency is, 10 to 100 percent in steps of 10. On the three dichromacies
// a severity below 100 is the matching anomalous trichromacy (protanomaly, deuteranomaly, tritanomaly) and 100 the
// dichromacy itself; normal vision and achromatopsia are always 100. Made from a Vision alone it is that vision at
// 100; a severity between the steps is taken to the nearest step, one outside 10..100 to the nearer end.
class Sight
{
public:
    constexpr Sight(Vision vision = Vision::Normal, int severity = 100)
        : m_vision(vision), m_severity(hasSeverity(vision) ? stepped(severity) : 100)
    {
    }

    constexpr Vision vision() const { return m_vision; }
    constexpr int severity() const { return m_severity; }
    // Whether it is one of the three anomalous trichromacies.
    constexpr bool isAnomalous() const { return m_severity < 100; }

    friend constexpr bool operator==(const Sight&, const Sight&) = default;

private:
    static constexpr bool hasSeverity(Vision v)
    {
        return v == Vision::Protanopia || v == Vision::Deuteranopia || v == Vision::Tritanopia;
    }
    static constexpr int stepped(int severity)
    {
        const int s = severity < 10 ? 10 : severity > 100 ? 100 : severity;
        return (s + 5) / 10 * 10;
    }

    Vision m_vision;
    int m_severity;
};

// The 32 readers of "All readers", in this order: normal vision, protanopia, deuteranopia, tritanopia,
// achromatopsia, then protanomaly, deuteranomaly and tritanomaly each at 10, 20 ... 90 percent.
inline constexpr int allReaderCount = 32;
const std::array<Sight, allReaderCount>& allReaders();

// A short key that names the reader and never changes, for settings and object names: "normal", "protanopia",
// "achromatopsia", "deuteranomaly-50". sightFromKey gives the reader back, nothing for any other text.
QString sightKey(Sight sight);
std::optional<Sight> sightFromKey(QStringView key);

// Three rows giving simulated red, green and blue in linear light from the linear red, green and blue.
using VisionMatrix = std::array<std::array<double, 3>, 3>;

// The simulation matrix of a reader: Machado, Oliveira and Fernandes (2009), their published matrix at the
// reader's severity for the three deficiencies (at 100 percent the dichromacy), the luminance row in every row for
// achromatopsia, the identity for normal vision.
VisionMatrix visionMatrix(Sight sight);

// A colour in linear light multiplied by the matrix, each channel clamped to 0..1.
LinearRgb seenLinear(const LinearRgb& linear, const VisionMatrix& matrix);

// The colour as the reader sees it, in linear light: each component decoded, multiplied by the reader's matrix and
// clamped to 0..1. Normal vision gives the components decoded.
LinearRgb seenLinear(Components color, Sight sight);

// That colour encoded by the sRGB curve and not rounded; normal vision gives each component over 255.
EncodedRgb seenEncoded(Components color, Sight sight);

// The relative luminance of that colour: its ratios are taken from it, not from the colour rounded for the screen.
// Normal vision gives the colour's own.
double seenLuminance(Components color, Sight sight);

// That colour encoded and rounded to 0-255 (halves up), as the screen shows it. Normal vision gives the colour
// unchanged.
Components simulateVision(Components color, Sight sight);

} // namespace colour
