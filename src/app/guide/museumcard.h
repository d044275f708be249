#pragma once

#include "descriptionmodels.h"

#include <QWidget>

#include <functional>

namespace velko {

class VelkoCard;

// The guide's museum card: photo, name, distance and the museum's languages as flags.
class MuseumCard : public QWidget
{
    Q_OBJECT

public:
    MuseumCard(const MuseumDescriptionModel &model, std::function<void()> onTap,
        const QString &projectFolder, double k, QWidget *parent = nullptr);

    VelkoCard *card() const { return m_card; }

private:
    VelkoCard *m_card;
};

} // namespace velko
