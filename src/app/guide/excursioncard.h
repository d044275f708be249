#pragma once

#include "descriptionmodels.h"

#include <QWidget>

#include <functional>

namespace velko {

class VelkoCard;

// The guide's excursion card: picture, name, duration, the ages it suits and its languages.
class ExcursionCard : public QWidget
{
    Q_OBJECT

public:
    ExcursionCard(const ExcursionDescriptionModel &model, std::function<void()> onTap,
        const QString &projectFolder, double k, QWidget *parent = nullptr);

    VelkoCard *card() const { return m_card; }
    // The age text of a range, in the interface language.
    static QString getChildFriendly(const ChildFriendly &range);

private:
    VelkoCard *m_card;
};

} // namespace velko
