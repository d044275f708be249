#include "screenutildata.h"

#include <algorithm>

namespace velko {

// Each ratio is screen over design along one axis, or 1 where the design extent is not positive; a
// screen 800 wide on a 400 design gives 2.
ScreenUtilData::ScreenUtilData(QSizeF screenSize, QSizeF designSize)
    : m_screenSize(screenSize)
    , m_designSize(designSize)
    , m_widthRatio(designSize.width() > 0 ? screenSize.width() / designSize.width() : 1)
    , m_heightRatio(designSize.height() > 0 ? screenSize.height() / designSize.height() : 1)
    , m_radiusRatio(std::min(m_widthRatio, m_heightRatio))
{ }

} // namespace velko
