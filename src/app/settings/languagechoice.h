#pragma once

#include <QScrollArea>

namespace velko {

class FlagGrid;

// The interface languages as a flag grid; choosing one changes the interface language.
class LanguageChoice : public QScrollArea
{
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget *parent = nullptr);
    FlagGrid *grid() const { return m_grid; }

private:
    FlagGrid *m_grid;
};

} // namespace velko
