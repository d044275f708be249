#pragma once

#include <QLabel>

namespace velko {

// A wrapping text of the export pages whose type size is given in design units.
class ExporterLabel : public QLabel
{
    Q_OBJECT

public:
    ExporterLabel(const QString &text, int designSize, const QString &objectName,
        Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);
};

} // namespace velko
