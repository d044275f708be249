#pragma once

#include <QWidget>

namespace velko {

class VelkoFileImage;

// A picture under a vertical fade into the theme colour, darkest at its bottom edge, so that
// texts laid over its lower part stay readable. Only the picture's own pixels are coloured.
class GradientImage : public QWidget
{
    Q_OBJECT

public:
    explicit GradientImage(VelkoFileImage *picture, QWidget *parent = nullptr);

    VelkoFileImage *picture() const { return m_picture; }

private:
    VelkoFileImage *m_picture;
};

} // namespace velko
