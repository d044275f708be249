#pragma once

#include <QSizeF>

namespace velko {

// The scaling record a VelkoScreenUtil gives its descendants. The ratios are computed once,
// when the record is made.
class ScreenUtilData
{
public:
    ScreenUtilData() = default;
    ScreenUtilData(QSizeF screenSize, QSizeF designSize);

    QSizeF screenSize() const { return m_screenSize; }
    QSizeF designSize() const { return m_designSize; }
    double widthRatio() const { return m_widthRatio; }
    double heightRatio() const { return m_heightRatio; }
    double radiusRatio() const { return m_radiusRatio; }

    double setRadius(double value) const { return value * m_radiusRatio; }
    double setByScreenHeight(double value) const { return value * m_screenSize.height(); }

    bool operator==(const ScreenUtilData &other) const = default;

private:
    QSizeF m_screenSize;
    QSizeF m_designSize;
    double m_widthRatio = 1;
    double m_heightRatio = 1;
    double m_radiusRatio = 1;
};

} // namespace velko
