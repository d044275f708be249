#pragma once

#include "guidemodels.h"

#include <QWidget>

namespace velko {

// The route page's one item: the route picture and, under it, a walking figure with the
// directions.
class Route : public QWidget
{
    Q_OBJECT

public:
    Route(
        const RouteModel &model, const QString &projectFolder, double k, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_picture;
    QWidget *m_directions;
    double m_k;
};

} // namespace velko
