#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

class GuideText;
class VelkoFileImage;

// A photo module: a rounded picture, faded under its caption when it has one.
class Photo : public QWidget
{
    Q_OBJECT

public:
    Photo(const PhotoModuleModel &model, const QString &projectFolder, double k,
        QWidget *parent = nullptr);

    VelkoFileImage *picture() const { return m_picture; }
    // The caption of a model that has one where the shown one has.
    void setTexts(const PhotoModuleModel &model);

private:
    VelkoFileImage *m_picture;
    GuideText *m_caption = nullptr;
};

} // namespace velko
