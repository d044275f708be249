#pragma once

#include "core/media/mediawarning.h"

#include <QWidget>

namespace velko {

// The media check's warnings on the confirmation page: a heading that says they do not stop
// the publication, then one line per warning naming the file and the items using it. Hidden
// when there is none.
class MediaWarningsView : public QWidget
{
    Q_OBJECT

public:
    explicit MediaWarningsView(const MediaWarnings &warnings, QWidget *parent = nullptr);

    // The texts shown, in order.
    QStringList texts() const;
};

} // namespace velko
