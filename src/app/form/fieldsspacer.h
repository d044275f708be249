#pragma once

#include <QWidget>

namespace velko {

// A vertical gap of 20 design pixels between the fields of a form.
class FieldsSpacer : public QWidget
{
    Q_OBJECT

public:
    explicit FieldsSpacer(QWidget *parent = nullptr);

protected:
    FieldsSpacer(double designHeight, QWidget *parent);
};

// A vertical gap of 40 design pixels between sections.
class SectionsSpacer : public FieldsSpacer
{
    Q_OBJECT

public:
    explicit SectionsSpacer(QWidget *parent = nullptr);
};

} // namespace velko
