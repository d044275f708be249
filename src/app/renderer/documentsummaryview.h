#pragma once

#include "renderer/rendererstate.h"

#include <QWidget>

class QLabel;

namespace velko {

// A plain phone screen for a previewed document: its picture and its text in the previewed
// language. It stands until the guide's own views for each kind of document are in place.
class DocumentSummaryView : public QWidget
{
    Q_OBJECT

public:
    DocumentSummaryView(const RendererState &state, const QString &projectFolder,
                        QWidget *parent = nullptr);

    QString title() const;
    QString body() const;
    QString picturePath() const { return m_picturePath; }

private:
    QLabel *m_picture;
    QLabel *m_title;
    QLabel *m_body;
    QString m_picturePath;
};

} // namespace velko
